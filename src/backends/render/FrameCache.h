#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace backends {

// Values made for drawing (textures, text layouts), kept by key while frames use them. What no
// frame has used for a while goes, and so does the least recently used beyond a cost budget
// (never what the frame in progress uses), so animations that pass through many sizes don't pile
// up memory. Age is time, not frames: a window at rest draws no frames, yet its cache ages.
template <typename T>
class FrameCache {
 public:
  FrameCache(double maxIdleSeconds, std::size_t maxCost) : maxIdleSeconds_(maxIdleSeconds), maxCost_(maxCost) {}

  // The time of the frame in progress, in seconds; what Find and Put touch counts as used then.
  void SetNow(double now) { now_ = now; }

  // The value for the key (marked as used now), or nullptr.
  T* Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = now_;
    return &it->second.value;
  }

  T& Put(const std::string& key, T value, std::size_t cost) {
    auto& entry = entries_[key];
    totalCost_ = totalCost_ - entry.cost + cost;
    entry = Entry{std::move(value), now_, cost};
    return entry.value;
  }

  // Drops what has been idle too long, then the least recently used while over budget.
  void EndFrame() {
    DropUnusedBefore(now_ - maxIdleSeconds_);
    if (totalCost_ <= maxCost_) return;
    std::vector<std::pair<double, std::string>> byAge;
    byAge.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) {
      if (entry.lastUse < now_) byAge.emplace_back(entry.lastUse, key);
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
      if (totalCost_ <= maxCost_) break;
      Erase(entries_.find(key));
    }
  }

  // Drops everything not used since `time` (at rest: what the last frame did not use).
  void DropUnusedBefore(double time) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      it = it->second.lastUse < time ? Erase(it) : std::next(it);
    }
  }

  void Clear() {
    entries_.clear();
    totalCost_ = 0;
  }
  std::size_t Count() const { return entries_.size(); }
  bool Contains(const std::string& key) const { return entries_.count(key) > 0; }
  std::size_t TotalCost() const { return totalCost_; }
  std::size_t MaxCost() const { return maxCost_; }

 private:
  struct Entry {
    T value{};
    double lastUse = 0.0;
    std::size_t cost = 0;
  };
  using Iterator = typename std::unordered_map<std::string, Entry>::iterator;
  Iterator Erase(Iterator it) {
    totalCost_ -= it->second.cost;
    return entries_.erase(it);
  }

  std::unordered_map<std::string, Entry> entries_;
  double now_ = 0.0;
  double maxIdleSeconds_;
  std::size_t maxCost_;
  std::size_t totalCost_ = 0;
};

}  // namespace backends
