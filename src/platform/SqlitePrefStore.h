#pragma once

#include <filesystem>
#include <memory>
#include <functional>
#include <string>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement;

// The preference store on disk: one SQLite table in a database file. Every write is its own
// committed transaction in WAL mode, so a process killed at any moment loses nothing it wrote;
// Flush checkpoints the log into the database and syncs it, which also survives a power cut.
// Throws std::runtime_error naming the path when the database can't be opened or written.
class SqlitePrefStore : public IPrefStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit SqlitePrefStore(const std::filesystem::path& path);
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
  void Flush() override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  using RowReader = std::function<void(sqlite3_stmt* row)>;
  using ValueBinder = std::function<void(sqlite3_stmt* statement, int index)>;

  void Exec(const char* sql);
  void Close();
  // Runs `read` on the row of `key` when the key holds a value of that kind.
  void ReadValue(const std::string& key, const char* kind, const RowReader& read) const;
  void Store(const std::string& key, const char* kind, const ValueBinder& bind);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<SqliteStatement> get_;
  std::unique_ptr<SqliteStatement> set_;
  std::unique_ptr<SqliteStatement> has_;
  std::unique_ptr<SqliteStatement> delete_;
  std::unique_ptr<SqliteStatement> deleteAll_;
};

}  // namespace platform
