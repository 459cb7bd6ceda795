/*
 * Keeps preferences and a history in memory; the typed getters share one lookup, and rows leave
 * the history by trimming or by being set aside with a reason.
 */
#include "platform/MemoryPrefStore.h"

#include <algorithm>

namespace platform {

int MemoryPrefStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float MemoryPrefStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void MemoryPrefStore::AppendHistory(int version, const std::string& record, std::size_t keep) {
  history_.push_back({nextId_++, version, record});
  // The oldest rows are in front: with four rows and keep 3, the first goes.
  if (history_.size() > keep) history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(keep));
}

void MemoryPrefStore::SetAsideHistory(std::int64_t id, const std::string& why) {
  const auto it = std::find_if(history_.begin(), history_.end(), [id](const HistoryRow& row) { return row.id == id; });
  if (it == history_.end()) return;
  // Copied before the erase, which makes the iterator invalid.
  setAside_.emplace_back(*it, why);
  history_.erase(it);
}

}  // namespace platform
