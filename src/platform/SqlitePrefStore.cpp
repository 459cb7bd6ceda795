#include "platform/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr const char* kTag = "Prefs";

// The kind column keeps the type a value was written with, so a read of another type gives the
// default instead of a silent conversion.
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

}  // namespace

// One prepared statement, reset after every use so that no read keeps its snapshot open.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const std::filesystem::path& path, const char* sql) : db_(db), path_(path) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail("prepare");
  }
  ~SqliteStatement() { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  sqlite3_stmt* Raw() const { return stmt_; }

  void BindText(int index, const std::string& text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }

  // One step: true when a row is ready, false when the statement is done.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail("write or read");
  }

  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error("Preference database " + path_.string() + ": " + what + " failed: " + sqlite3_errmsg(db_));
  }

  sqlite3* db_;
  const std::filesystem::path& path_;
  sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// Resets a statement when the scope that ran it ends, also on a throw.
class ResetGuard {
 public:
  explicit ResetGuard(SqliteStatement& statement) : statement_(statement) {}
  ~ResetGuard() { statement_.Reset(); }
  ResetGuard(const ResetGuard&) = delete;
  ResetGuard& operator=(const ResetGuard&) = delete;

 private:
  SqliteStatement& statement_;
};

}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::filesystem::path& path) : path_(path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("Can't open preference database " + path.string() + ": " + message);
  }
  try {
    // Another process (the command-line tool) may hold the lock for a moment.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL makes each commit survive a killed process; Flush syncs for power loss.
    Exec("PRAGMA synchronous=NORMAL");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
    get_ = std::make_unique<SqliteStatement>(db_, path_, "SELECT kind, value FROM prefs WHERE key = ?1");
    set_ = std::make_unique<SqliteStatement>(db_, path_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    has_ = std::make_unique<SqliteStatement>(db_, path_, "SELECT 1 FROM prefs WHERE key = ?1");
    delete_ = std::make_unique<SqliteStatement>(db_, path_, "DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = std::make_unique<SqliteStatement>(db_, path_, "DELETE FROM prefs");
  } catch (...) {
    Close();
    throw;
  }
  Log::Debug(kTag, "opened " + path.string());
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

void SqlitePrefStore::Close() {
  // Statements first: a connection with live statements doesn't close.
  get_.reset();
  set_.reset();
  has_.reset();
  delete_.reset();
  deleteAll_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw std::runtime_error("Can't open preference database " + path_.string() + ": " + message);
  }
}

void SqlitePrefStore::ReadValue(const std::string& key, const char* kind, const RowReader& read) const {
  ResetGuard guard(*get_);
  get_->BindText(1, key);
  if (!get_->Step()) return;
  sqlite3_stmt* row = get_->Raw();
  if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), kind) == 0) read(row);
}

void SqlitePrefStore::Store(const std::string& key, const char* kind, const ValueBinder& bind) {
  ResetGuard guard(*set_);
  set_->BindText(1, key);
  sqlite3_bind_text(set_->Raw(), 2, kind, -1, SQLITE_STATIC);
  bind(set_->Raw(), 3);
  set_->Step();
}

int SqlitePrefStore::GetInt(const std::string& key, int defaultValue) const {
  int value = defaultValue;
  ReadValue(key, kKindInt, [&](sqlite3_stmt* row) { value = sqlite3_column_int(row, 1); });
  return value;
}

float SqlitePrefStore::GetFloat(const std::string& key, float defaultValue) const {
  float value = defaultValue;
  ReadValue(key, kKindFloat, [&](sqlite3_stmt* row) {
    // SQLite keeps a NaN as NULL.
    value = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                       : static_cast<float>(sqlite3_column_double(row, 1));
  });
  return value;
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::string value = defaultValue;
  ReadValue(key, kKindString, [&](sqlite3_stmt* row) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
    value.assign(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
  });
  return value;
}

void SqlitePrefStore::SetInt(const std::string& key, int value) {
  Store(key, kKindInt, [value](sqlite3_stmt* statement, int index) { sqlite3_bind_int(statement, index, value); });
}

void SqlitePrefStore::SetFloat(const std::string& key, float value) {
  Store(key, kKindFloat, [value](sqlite3_stmt* statement, int index) { sqlite3_bind_double(statement, index, value); });
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  // As a blob, so that text with a zero byte comes back whole.
  Store(key, kKindString, [&value](sqlite3_stmt* statement, int index) {
    sqlite3_bind_blob(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
  ResetGuard guard(*has_);
  has_->BindText(1, key);
  return has_->Step();
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
  ResetGuard guard(*delete_);
  delete_->BindText(1, key);
  delete_->Step();
}

void SqlitePrefStore::DeleteAll() {
  ResetGuard guard(*deleteAll_);
  deleteAll_->Step();
}

void SqlitePrefStore::Flush() {
  char* error = nullptr;
  if (sqlite3_exec(db_, "PRAGMA wal_checkpoint(FULL)", nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw std::runtime_error("Preference database " + path_.string() + ": flush failed: " + message);
  }
}

}  // namespace platform
