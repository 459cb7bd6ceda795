#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "solver/StateKey.h"

namespace solver {

// How the search reached a position: the card that moved (with the cards on it) and where to.
struct Step {
  static constexpr std::uint8_t kToCell = 0;
  static constexpr std::uint8_t kToHome = kDeckSize + 1;
  static constexpr std::uint8_t kToEmptyColumn = kDeckSize + 2;

  std::uint8_t card = 0;
  std::uint8_t target = 0;  // kToCell, kToHome, kToEmptyColumn, or the card it is put on

  bool operator==(const Step&) const = default;
};

// Every position seen by one search, with the link to the position it was first reached from.
// Records live in fixed blocks so their indices stay valid and growth never copies them; the
// hash table holds indices plus hash bits, so most probes never touch a record.
class StateStore {
 public:
  static constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;

  StateStore();

  // Forgets every position; keeps a modest amount of memory for the next search.
  void Clear();
  // The index of the key's record and whether it was added now.
  std::pair<std::uint32_t, bool> Insert(const StateKey& key, std::uint32_t parent, Step step);

  std::size_t Size() const { return size_; }
  const StateKey& Key(std::uint32_t index) const { return Record(index).key; }
  std::uint32_t Parent(std::uint32_t index) const { return Record(index).parent; }
  Step StepTo(std::uint32_t index) const { return Record(index).step; }

 private:
  struct Entry {
    StateKey key;
    std::uint32_t parent;
    Step step;
  };
  static constexpr int kBlockBits = 16;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
  static constexpr std::size_t kInitialSlots = std::size_t{1} << 12;
  static constexpr std::size_t kKeptBlocks = 16;

  Entry& Record(std::uint32_t index) { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  const Entry& Record(std::uint32_t index) const { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  void Grow();

  std::vector<std::unique_ptr<Entry[]>> blocks_;
  // 0 is an empty slot; otherwise high 32 bits of the hash and index + 1.
  std::vector<std::uint64_t> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace solver
