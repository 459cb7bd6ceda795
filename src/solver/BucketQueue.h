#pragma once

#include <cstdint>
#include <vector>

namespace solver {

// A priority queue of state indices keyed by small integer scores; ties are taken newest first,
// which keeps the search going deep along a promising line.
class BucketQueue {
 public:
  explicit BucketQueue(int maxScore) : buckets_(static_cast<std::size_t>(maxScore) + 1) {}

  void Clear() {
    for (auto& b : buckets_) b.clear();
    lowest_ = buckets_.size();
    size_ = 0;
  }
  bool Empty() const { return size_ == 0; }
  void Push(int score, std::uint32_t index) {
    const auto s = static_cast<std::size_t>(score);
    buckets_[s].push_back(index);
    if (s < lowest_) lowest_ = s;
    ++size_;
  }
  std::uint32_t Pop() {
    while (buckets_[lowest_].empty()) ++lowest_;
    const std::uint32_t index = buckets_[lowest_].back();
    buckets_[lowest_].pop_back();
    --size_;
    return index;
  }

 private:
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::size_t lowest_ = 0;
  std::size_t size_ = 0;
};

}  // namespace solver
