#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/PrefStore.h"

namespace platform {

// A preference store that lives in memory only; for tests and for a game without a data folder.
class MemoryPrefStore : public IPrefStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }

  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Flush() override {}

  void AppendHistory(int version, const std::string& record, std::size_t keep) override;
  std::vector<HistoryRow> History() const override { return history_; }
  void SetAsideHistory(std::int64_t id, const std::string& why) override;
  using Value = std::variant<int, float, std::string>;
  // Every value, by key: what a test compares to tell that nothing was written.
  const std::map<std::string, Value>& Values() const { return values_; }
  // The rows set aside, with why.
  const std::vector<std::pair<HistoryRow, std::string>>& SetAsideRows() const { return setAside_; }

 private:
  // The stored type must be exactly T, with no conversion: after SetInt("a", 3), GetFloat("a",
  // 1.5f) returns 1.5, while HasKey("a") is still true.
  template <typename T>
  T Get(const std::string& key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
  }

  std::map<std::string, Value> values_;
  std::vector<HistoryRow> history_;
  std::vector<std::pair<HistoryRow, std::string>> setAside_;
  std::int64_t nextId_ = 1;
};

}  // namespace platform
