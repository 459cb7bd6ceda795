#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement;

// The store file is there but is not a preference database this game can read.
class StoreDamaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The preference store on disk: one SQLite table in a database file. Every write is its own
// committed transaction in WAL mode, so a process killed at any moment loses nothing it wrote;
// Flush checkpoints the log into the database and syncs it, which also survives a power cut.
// A write the database refuses (read-only file, a lock held too long, a full disk) is kept in
// memory, answered by reads, and retried in order before the next write and at Flush.
// The constructor throws StoreDamaged for a file that isn't a readable store, std::runtime_error
// naming the path when the database can't be opened at all.
class SqlitePrefStore : public IPrefStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  enum class Access { ReadWrite, ReadOnly };

  struct Opened {
    std::unique_ptr<SqlitePrefStore> store;
    // Where a damaged store was moved before a fresh one was made.
    std::optional<std::filesystem::path> keptAs;
  };
  // Opens the store; a damaged one is moved aside (never over an earlier copy) and a fresh store
  // is made in its place. Throws std::runtime_error when even a fresh store can't be opened.
  static Opened OpenOrSetAside(const std::filesystem::path& path, Access access = Access::ReadWrite);
  // The first free name for a copy kept aside: PATH.corrupt, then PATH.corrupt-2, ...
  static std::filesystem::path SetAsidePath(const std::filesystem::path& path);

  explicit SqlitePrefStore(const std::filesystem::path& path, Access access = Access::ReadWrite);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Writes what is waiting and makes everything durable; logs (never throws) when it can't.
  void Flush() override;
  void Atomically(const std::function<void()>& writes) override;

  void AppendHistory(int version, const std::string& record, std::size_t keep) override;
  std::vector<HistoryRow> History() const override;
  void SetAsideHistory(std::int64_t id, const std::string& why) override;

  const std::filesystem::path& Path() const { return path_; }
  bool IsReadOnly() const { return readOnly_; }
  // Writes refused so far and waiting in memory.
  std::size_t UnsavedWrites() const { return pending_.size(); }
  // Called the first time a write is refused, with the database's reason (the game tells the
  // player once that progress can't be saved).
  std::function<void(const std::string& reason)> onWriteFailure;

 private:
  struct Value {
    enum class Kind { Int, Float, String } kind = Kind::Int;
    int number = 0;
    float real = 0.0f;
    std::string text;
  };
  // One write: a value for a key, the key's removal (no value), the removal of every key, or a
  // change of the history (a game appended, a row set aside).
  struct Write {
    std::string key;
    std::optional<Value> value;
    bool all = false;
    enum class History { None, Append, SetAside } history = History::None;
    HistoryRow row{};
    std::size_t keep = 0;
    std::string why{};
  };
  enum class BatchMode { None, Direct, Queue };

  void Open(Access access);
  void Validate();
  // Makes the history tables, moving a history table of another shape aside first.
  void PrepareHistory();
  bool TryWriteHistory(const Write& write);
  void Exec(const char* sql);
  bool TryExec(const char* sql);
  void Close();
  // The row of `key`, as (kind, value) read by `read`; false when absent or unreadable.
  bool ReadRow(const std::string& key, const std::function<void(const std::string& kind, sqlite3_stmt* row)>& read) const;
  std::optional<Value> Read(const std::string& key) const;
  // The waiting write that decides `key`, or nullptr.
  const Write* PendingFor(const std::string& key) const;
  template <typename T>
  T Get(const std::string& key, T defaultValue) const;

  void Apply(Write write);
  bool TryWrite(const Write& write);
  void Queue(Write write);
  // Writes what is waiting, all in one transaction; true when nothing waits any more.
  bool Drain();
  void SkipRow(const std::string& key, const std::string& why) const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  std::unique_ptr<SqliteStatement> get_;
  std::unique_ptr<SqliteStatement> set_;
  std::unique_ptr<SqliteStatement> delete_;
  std::unique_ptr<SqliteStatement> deleteAll_;
  std::unique_ptr<SqliteStatement> historyAppend_;
  std::unique_ptr<SqliteStatement> historyTrim_;
  std::unique_ptr<SqliteStatement> historyList_;
  std::unique_ptr<SqliteStatement> historyCopyAside_;
  std::unique_ptr<SqliteStatement> historyDelete_;
  std::vector<Write> pending_;
  std::string lastError_;
  bool failing_ = false;
  bool failureReported_ = false;
  BatchMode batch_ = BatchMode::None;
  mutable std::set<std::string> skippedKeys_;
};

}  // namespace platform
