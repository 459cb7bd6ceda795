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
// frame has used for a while goes, and so does the least recently used beyond a cost budget,
// so animations that pass through many sizes don't pile up memory.
template <typename T>
class FrameCache {
 public:
  FrameCache(std::uint64_t maxIdleFrames, std::size_t maxCost) : maxIdleFrames_(maxIdleFrames), maxCost_(maxCost) {}

  // The value for the key (marked as used this frame), or nullptr.
  T* Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return &it->second.value;
  }

  T& Put(const std::string& key, T value, std::size_t cost) {
    auto& entry = entries_[key];
    totalCost_ = totalCost_ - entry.cost + cost;
    entry = Entry{std::move(value), frame_, cost};
    return entry.value;
  }

  // Ages the cache by one frame and drops what is stale or over budget.
  void EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.lastFrame > maxIdleFrames_) {
        totalCost_ -= it->second.cost;
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
    if (totalCost_ <= maxCost_) return;
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    byAge.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) byAge.emplace_back(entry.lastFrame, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
      if (totalCost_ <= maxCost_) break;
      auto it = entries_.find(key);
      totalCost_ -= it->second.cost;
      entries_.erase(it);
    }
  }

  void Clear() {
    entries_.clear();
    totalCost_ = 0;
  }
  std::size_t Count() const { return entries_.size(); }
  std::size_t TotalCost() const { return totalCost_; }

 private:
  struct Entry {
    T value{};
    std::uint64_t lastFrame = 0;
    std::size_t cost = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t maxIdleFrames_;
  std::size_t maxCost_;
  std::size_t totalCost_ = 0;
};

}  // namespace backends
