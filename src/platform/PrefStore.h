#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// One finished game in the store's history: its row number (rising with each game; 0 for one not
// yet in the database), the version of its record's form, and the record.
struct HistoryRow {
  std::int64_t id = 0;
  int version = 0;
  std::string record;

  bool operator==(const HistoryRow&) const = default;
};

// The key-value preference store: int, float and string values under string keys.
// A key holds one value; setting it with another type replaces it. Reading a key that is absent,
// or that holds another type, gives the default.
class IPrefStore {
 public:
  virtual ~IPrefStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every earlier write durable (a no-op where each write already is).
  virtual void Flush() = 0;
  // Runs the writes of `writes` so that a reader (or the next start after a crash) sees all of
  // them or none, for values that only make sense together.
  virtual void Atomically(const std::function<void()>& writes) { writes(); }

  // The history of finished games, a table of its own beside the keys (DeleteAll leaves it).
  // Appends one game and lets the oldest go beyond the newest `keep`; inside Atomically it is
  // written with the other writes or not at all.
  virtual void AppendHistory(int version, const std::string& record, std::size_t keep) = 0;
  // Every kept game, oldest first.
  virtual std::vector<HistoryRow> History() const = 0;
  // Moves a row whose record can't be read out of the history into a table for damaged rows.
  virtual void SetAsideHistory(std::int64_t id, const std::string& why) = 0;
};

}  // namespace platform
