#include "platform/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/SetAside.h"

namespace platform {

namespace {

constexpr const char* kTag = "Prefs";

// The kind column keeps the type a value was written with, so a read of another type gives the
// default instead of a silent conversion.
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

constexpr int kBusyMilliseconds = 2000;

constexpr const char* kSidecars[] = {"", "-wal", "-shm"};

// The store holds settings, statistics and a few move lists: kilobytes. Its check reads it whole,
// so a file far past this is no store of ours.
constexpr std::size_t kMaxStoreBytes = std::size_t{256} << 20;

// Thrown inside Atomically when one of its writes is refused, to roll the others back.
struct BatchRefused {};

std::string WithSuffix(const std::filesystem::path& path, const std::string& suffix) { return path.string() + suffix; }

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Creates a missing store file for the player alone, whatever the umask.
void CreatePrivateFile(const std::filesystem::path& path) {
  if (Exists(path)) return;
  const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;  // sqlite's own open reports why
  fchmod(fd, 0600);
  ::close(fd);
}

bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace

// One prepared statement, reset after every use so that no read keeps its snapshot open.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const std::filesystem::path& path, const char* sql) : db_(db), path_(path) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      // Our statements fit our table; one that doesn't prepare means the table isn't ours.
      throw StoreDamaged("Preference database " + path_.string() + ": " + sqlite3_errmsg(db_));
    }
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
    throw std::runtime_error("Preference database " + path_.string() + ": " + sqlite3_errmsg(db_));
  }

  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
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

// The first column of every row of a query; throws StoreDamaged for a file that isn't a database.
std::vector<std::string> Column(sqlite3* db, const std::filesystem::path& path, const char* sql, int column = 0) {
  sqlite3_stmt* stmt = nullptr;
  std::vector<std::string> values;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, column);
      values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  const std::string message = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) return values;
  const std::string what = "Preference database " + path.string() + ": " + message;
  if (IsDamageCode(rc)) throw StoreDamaged(what);
  throw std::runtime_error(what);
}

const std::vector<std::string> kHistoryColumns = {"id", "version", "record"};

std::vector<std::string> HistoryColumns(sqlite3* db, const std::filesystem::path& path) {
  return Column(db, path, "PRAGMA table_info(game_history)", 1);
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::filesystem::path& path, Access access) : path_(path) {
  try {
    Open(access);
  } catch (...) {
    Close();
    throw;
  }
  Log::Debug(kTag, "opened " + path.string() + (readOnly_ ? " (read-only)" : ""));
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

void SqlitePrefStore::Open(Access access) {
  // A link planted in the data folder must not send our writes elsewhere, a FIFO or a device
  // would stall or feed sqlite without end: the store and its journals are regular files or
  // nothing. sqlite opens them itself, so they are looked at first.
  for (const char* sidecar : kSidecars) {
    if (auto refusal = DataFile::Refusal(WithSuffix(path_, sidecar), kMaxStoreBytes)) {
      throw StoreDamaged("Preference database: " + *refusal);
    }
  }
  const bool writable = access == Access::ReadWrite;
  if (writable) CreatePrivateFile(path_);
  const int mode = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, mode | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    throw std::runtime_error("Can't open preference database " + path_.string() + ": " + message);
  }
  // Another process (the command-line tool) may hold the lock for a moment.
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
  Validate();
  if (!readOnly_) {
    // Another process holding a write lock keeps the old journal mode for now; that's no reason
    // not to start.
    if (!TryExec("PRAGMA journal_mode=WAL")) Log::Warning(kTag, "write-ahead log not enabled: " + lastError_);
    // In WAL mode NORMAL makes each commit survive a killed process; Flush syncs for power loss.
    Exec("PRAGMA synchronous=NORMAL");
    if (Column(db_, path_, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").empty()) {
      Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
    }
    PrepareHistory();
  } else {
    Log::Warning(kTag, path_.string() + " is read-only: changes are kept in memory only");
  }
  get_ = std::make_unique<SqliteStatement>(db_, path_, "SELECT kind, value FROM prefs WHERE key = ?1");
  set_ = std::make_unique<SqliteStatement>(db_, path_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
  delete_ = std::make_unique<SqliteStatement>(db_, path_, "DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = std::make_unique<SqliteStatement>(db_, path_, "DELETE FROM prefs");
  // A read-only store from before the history has none: it reads as empty.
  if (HistoryColumns(db_, path_) != kHistoryColumns) return;
  historyAppend_ = std::make_unique<SqliteStatement>(db_, path_, "INSERT INTO game_history (version, record) VALUES (?1, ?2)");
  historyTrim_ = std::make_unique<SqliteStatement>(
      db_, path_, "DELETE FROM game_history WHERE id NOT IN (SELECT id FROM game_history ORDER BY id DESC LIMIT ?1)");
  historyList_ = std::make_unique<SqliteStatement>(db_, path_, "SELECT id, version, record FROM game_history ORDER BY id");
  historyCopyAside_ = std::make_unique<SqliteStatement>(
      db_, path_,
      "INSERT INTO game_history_set_aside (id, version, record, why) SELECT id, version, record, ?2 FROM game_history "
      "WHERE id = ?1");
  historyDelete_ = std::make_unique<SqliteStatement>(db_, path_, "DELETE FROM game_history WHERE id = ?1");
}

void SqlitePrefStore::PrepareHistory() {
  const auto columns = HistoryColumns(db_, path_);
  if (!columns.empty() && columns != kHistoryColumns) {
    // A history of another shape is kept for a look and never read; the game starts a new one.
    std::string aside = "game_history_unreadable";
    for (int n = 2; !Column(db_, path_, ("SELECT 1 FROM sqlite_master WHERE name = '" + aside + "'").c_str()).empty(); ++n) {
      aside = "game_history_unreadable_" + std::to_string(n);
    }
    if (!TryExec(("ALTER TABLE game_history RENAME TO " + aside).c_str())) {
      throw StoreDamaged("Preference database " + path_.string() + ": its game_history can't be moved aside: " + lastError_);
    }
    Log::Error(kTag, "the game history table has other columns; kept as " + aside + ", starting a new history");
  }
  // The version column says which form each record has, so a later game can change the form
  // and still read (or set aside) the rows of this one.
  Exec("CREATE TABLE IF NOT EXISTS game_history (id INTEGER PRIMARY KEY AUTOINCREMENT, version INTEGER NOT NULL, "
       "record BLOB NOT NULL)");
  Exec("CREATE TABLE IF NOT EXISTS game_history_set_aside (id INTEGER, version, record, why TEXT)");
}

// The file must be a sound database whose prefs table (if there is one yet) has our columns.
void SqlitePrefStore::Validate() {
  const auto check = Column(db_, path_, "PRAGMA quick_check(1)");
  if (check.empty() || check.front() != "ok") {
    throw StoreDamaged("Preference database " + path_.string() + " is damaged: " + (check.empty() ? "" : check.front()));
  }
  const auto type = Column(db_, path_, "SELECT type FROM sqlite_master WHERE name = 'prefs'");
  if (type.empty()) {
    if (readOnly_) throw StoreDamaged("Preference database " + path_.string() + " is read-only and has no table");
    return;
  }
  if (type.front() != "table") throw StoreDamaged("Preference database " + path_.string() + ": prefs is a " + type.front());
  const auto columns = Column(db_, path_, "PRAGMA table_info(prefs)", 1);
  for (const char* name : {"key", "kind", "value"}) {
    if (std::find(columns.begin(), columns.end(), name) == columns.end()) {
      throw StoreDamaged("Preference database " + path_.string() + ": prefs has no column " + name);
    }
  }
}

SqlitePrefStore::Opened SqlitePrefStore::OpenOrSetAside(const std::filesystem::path& path, Access access) {
  try {
    return {std::make_unique<SqlitePrefStore>(path, access), std::nullopt};
  } catch (const StoreDamaged& damaged) {
    const std::filesystem::path aside = SetAsidePath(path);
    for (const char* sidecar : kSidecars) {
      if (Exists(WithSuffix(path, sidecar))) SetAside::Move(WithSuffix(path, sidecar), WithSuffix(aside, sidecar));
    }
    Log::Error(kTag, std::string(damaged.what()) + "; kept as " + aside.string() + ", starting with a fresh store");
    return {std::make_unique<SqlitePrefStore>(path, access), aside};
  }
}

std::filesystem::path SqlitePrefStore::SetAsidePath(const std::filesystem::path& path) {
  return SetAside::FreeName(path, {"", "-wal", "-shm"});
}

void SqlitePrefStore::Close() {
  // Statements first: a connection with live statements doesn't close.
  historyAppend_.reset();
  historyTrim_.reset();
  historyList_.reset();
  historyCopyAside_.reset();
  historyDelete_.reset();
  get_.reset();
  set_.reset();
  delete_.reset();
  deleteAll_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefStore::Exec(const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (rc == SQLITE_OK) return;
  std::string message = "Preference database " + path_.string() + ": " + (error ? error : sqlite3_errmsg(db_));
  sqlite3_free(error);
  if (IsDamageCode(rc)) throw StoreDamaged(message);
  if ((rc & 0xff) == SQLITE_READONLY) {
    readOnly_ = true;
    return;
  }
  throw std::runtime_error(message);
}

bool SqlitePrefStore::TryExec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  lastError_ = error ? error : sqlite3_errmsg(db_);
  sqlite3_free(error);
  return false;
}

// ---------------------------------------------------------------------------- reading

void SqlitePrefStore::SkipRow(const std::string& key, const std::string& why) const {
  // Once per key, or a value read every frame would fill the log.
  if (skippedKeys_.insert(key).second) Log::Error(kTag, "stored value \"" + key + "\" skipped: " + why);
}

std::optional<SqlitePrefStore::Value> SqlitePrefStore::Read(const std::string& key) const {
  ResetGuard guard(*get_);
  get_->BindText(1, key);
  try {
    if (!get_->Step()) return std::nullopt;
  } catch (const std::runtime_error& e) {
    SkipRow(key, e.what());
    return std::nullopt;
  }
  sqlite3_stmt* row = get_->Raw();
  const auto* kindText = sqlite3_column_text(row, 0);
  if (!kindText) {
    SkipRow(key, "no kind");
    return std::nullopt;
  }
  const std::string kind = reinterpret_cast<const char*>(kindText);
  const int type = sqlite3_column_type(row, 1);
  if (kind == kKindInt && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return Value{Value::Kind::Int, static_cast<int>(value), 0.0f, {}};
    }
  } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    return Value{Value::Kind::Float, 0, static_cast<float>(sqlite3_column_double(row, 1)), {}};
  } else if (kind == kKindFloat && type == SQLITE_NULL) {
    // SQLite keeps a NaN as NULL.
    return Value{Value::Kind::Float, 0, std::numeric_limits<float>::quiet_NaN(), {}};
  } else if (kind == kKindString && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
    // As a blob, so that text with a zero byte comes back whole.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
    return Value{Value::Kind::String, 0, 0.0f, std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)))};
  }
  SkipRow(key, "a value of kind \"" + kind + "\" that doesn't fit it");
  return std::nullopt;
}

const SqlitePrefStore::Write* SqlitePrefStore::PendingFor(const std::string& key) const {
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->history != Write::History::None) continue;
    if (it->all || it->key == key) return &*it;
  }
  return nullptr;
}

template <typename T>
T SqlitePrefStore::Get(const std::string& key, T defaultValue) const {
  std::optional<Value> value;
  if (const Write* waiting = PendingFor(key)) {
    if (!waiting->all) value = waiting->value;
  } else {
    value = Read(key);
  }
  if (!value) return defaultValue;
  if constexpr (std::is_same_v<T, int>) {
    return value->kind == Value::Kind::Int ? value->number : defaultValue;
  } else if constexpr (std::is_same_v<T, float>) {
    return value->kind == Value::Kind::Float ? value->real : defaultValue;
  } else {
    return value->kind == Value::Kind::String ? value->text : defaultValue;
  }
}

int SqlitePrefStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float SqlitePrefStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string SqlitePrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
  if (const Write* waiting = PendingFor(key)) return !waiting->all && waiting->value.has_value();
  return Read(key).has_value();
}

// ---------------------------------------------------------------------------- writing

bool SqlitePrefStore::TryWrite(const Write& write) {
  if (write.history != Write::History::None) return TryWriteHistory(write);
  try {
    if (write.all) {
      ResetGuard guard(*deleteAll_);
      deleteAll_->Step();
    } else if (!write.value) {
      ResetGuard guard(*delete_);
      delete_->BindText(1, write.key);
      delete_->Step();
    } else {
      ResetGuard guard(*set_);
      sqlite3_stmt* stmt = set_->Raw();
      set_->BindText(1, write.key);
      const Value& value = *write.value;
      switch (value.kind) {
        case Value::Kind::Int:
          sqlite3_bind_text(stmt, 2, kKindInt, -1, SQLITE_STATIC);
          sqlite3_bind_int(stmt, 3, value.number);
          break;
        case Value::Kind::Float:
          sqlite3_bind_text(stmt, 2, kKindFloat, -1, SQLITE_STATIC);
          sqlite3_bind_double(stmt, 3, value.real);
          break;
        case Value::Kind::String:
          // As a blob, so that text with a zero byte comes back whole.
          sqlite3_bind_text(stmt, 2, kKindString, -1, SQLITE_STATIC);
          sqlite3_bind_blob(stmt, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
          break;
      }
      set_->Step();
    }
    return true;
  } catch (const std::runtime_error& e) {
    lastError_ = e.what();
    return false;
  }
}

void SqlitePrefStore::Queue(Write write) {
  // A later write of a key decides it alone; the history's changes all stand, in order.
  if (write.history != Write::History::None) {
  } else if (write.all) {
    std::erase_if(pending_, [](const Write& w) { return w.history == Write::History::None; });
  } else {
    std::erase_if(pending_, [&](const Write& w) { return w.history == Write::History::None && !w.all && w.key == write.key; });
  }
  pending_.push_back(std::move(write));
  if (!failing_) {
    failing_ = true;
    // While the store refuses, a retry is one quick try: a held lock must not stall every frame.
    sqlite3_busy_timeout(db_, 0);
    Log::Error(kTag, "can't write: " + lastError_ + "; changes are kept and written when the store takes them");
  }
  if (!failureReported_) {
    failureReported_ = true;
    if (onWriteFailure) onWriteFailure(lastError_);
  }
}

bool SqlitePrefStore::Drain() {
  if (pending_.empty()) return true;
  if (!TryExec("BEGIN IMMEDIATE")) return false;
  for (const Write& write : pending_) {
    if (!TryWrite(write)) {
      TryExec("ROLLBACK");
      return false;
    }
  }
  if (!TryExec("COMMIT")) {
    TryExec("ROLLBACK");
    return false;
  }
  Log::Info(kTag, std::to_string(pending_.size()) + " waiting changes written");
  pending_.clear();
  failing_ = false;
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  return true;
}

void SqlitePrefStore::Apply(Write write) {
  if (batch_ == BatchMode::Queue) {
    Queue(std::move(write));
    return;
  }
  if (batch_ == BatchMode::Direct) {
    if (!TryWrite(write)) throw BatchRefused{};
    return;
  }
  // Waiting writes go first, so the database always holds the writes in the order they were made.
  if (!Drain() || !TryWrite(write)) Queue(std::move(write));
}

void SqlitePrefStore::SetInt(const std::string& key, int value) { Apply({key, Value{Value::Kind::Int, value, 0.0f, {}}}); }
void SqlitePrefStore::SetFloat(const std::string& key, float value) {
  Apply({key, Value{Value::Kind::Float, 0, value, {}}});
}
void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  Apply({key, Value{Value::Kind::String, 0, 0.0f, value}});
}
void SqlitePrefStore::DeleteKey(const std::string& key) { Apply({key, std::nullopt}); }
void SqlitePrefStore::DeleteAll() { Apply({"", std::nullopt, true}); }

bool SqlitePrefStore::TryWriteHistory(const Write& write) {
  if (!historyAppend_) {
    lastError_ = "the store has no history table (read-only)";
    return false;
  }
  try {
    if (write.history == Write::History::Append) {
      {
        ResetGuard guard(*historyAppend_);
        sqlite3_bind_int(historyAppend_->Raw(), 1, write.row.version);
        sqlite3_bind_blob(historyAppend_->Raw(), 2, write.row.record.data(), static_cast<int>(write.row.record.size()),
                          SQLITE_TRANSIENT);
        historyAppend_->Step();
      }
      ResetGuard guard(*historyTrim_);
      sqlite3_bind_int64(historyTrim_->Raw(), 1, static_cast<sqlite3_int64>(std::min<std::size_t>(write.keep, INT64_MAX)));
      historyTrim_->Step();
    } else {
      {
        ResetGuard guard(*historyCopyAside_);
        sqlite3_bind_int64(historyCopyAside_->Raw(), 1, write.row.id);
        historyCopyAside_->BindText(2, write.why);
        historyCopyAside_->Step();
      }
      ResetGuard guard(*historyDelete_);
      sqlite3_bind_int64(historyDelete_->Raw(), 1, write.row.id);
      historyDelete_->Step();
    }
    return true;
  } catch (const std::runtime_error& e) {
    lastError_ = e.what();
    return false;
  }
}

void SqlitePrefStore::AppendHistory(int version, const std::string& record, std::size_t keep) {
  Write write;
  write.history = Write::History::Append;
  write.row = {0, version, record};
  write.keep = keep;
  if (batch_ == BatchMode::None) {
    // The append and its trim are one change, whole or not at all.
    Atomically([&] { Apply(write); });
  } else {
    Apply(std::move(write));
  }
}

void SqlitePrefStore::SetAsideHistory(std::int64_t id, const std::string& why) {
  if (id <= 0) return;
  Write write;
  write.history = Write::History::SetAside;
  write.row.id = id;
  write.why = why;
  Atomically([&] { Apply(write); });
}

std::vector<HistoryRow> SqlitePrefStore::History() const {
  std::vector<HistoryRow> rows;
  if (historyList_) {
    ResetGuard guard(*historyList_);
    try {
      while (historyList_->Step()) {
        sqlite3_stmt* row = historyList_->Raw();
        HistoryRow read;
        read.id = sqlite3_column_int64(row, 0);
        // A version that isn't a whole number is no version of ours: the reader sets the row aside.
        read.version = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
        read.record.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        rows.push_back(std::move(read));
      }
    } catch (const std::runtime_error& e) {
      Log::Error(kTag, std::string("game history read stopped: ") + e.what());
    }
  }
  // What waits to be written reads as written.
  for (const Write& write : pending_) {
    if (write.history == Write::History::Append) {
      rows.push_back(write.row);
      if (rows.size() > write.keep) rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(write.keep));
    } else if (write.history == Write::History::SetAside) {
      std::erase_if(rows, [&](const HistoryRow& row) { return row.id == write.row.id; });
    }
  }
  return rows;
}

void SqlitePrefStore::Atomically(const std::function<void()>& writes) {
  if (batch_ != BatchMode::None) {
    writes();
    return;
  }
  struct ModeGuard {
    BatchMode& mode;
    ~ModeGuard() { mode = BatchMode::None; }
  } guard{batch_};
  if (Drain() && TryExec("BEGIN IMMEDIATE")) {
    batch_ = BatchMode::Direct;
    try {
      writes();
      if (TryExec("COMMIT")) return;
    } catch (const BatchRefused&) {
      // Rolled back below and queued whole.
    } catch (...) {
      TryExec("ROLLBACK");
      throw;
    }
    TryExec("ROLLBACK");
  }
  batch_ = BatchMode::Queue;
  writes();
}

void SqlitePrefStore::Flush() {
  // The last chance for what waits: worth the full wait for a lock.
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  if (!Drain()) {
    sqlite3_busy_timeout(db_, 0);
    Log::Error(kTag, std::to_string(pending_.size()) + " changes could not be saved: " + lastError_);
    return;
  }
  if (readOnly_) return;
  if (!TryExec("PRAGMA wal_checkpoint(FULL)")) Log::Error(kTag, "flush failed: " + lastError_);
}

}  // namespace platform
