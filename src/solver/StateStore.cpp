/*
 * Stores each distinct position once and numbers them in order of arrival. Insert probes a hash
 * table of slots that point into the record blocks, and Grow rebuilds only that table, so indices
 * used as parent links survive.
 */
#include "solver/StateStore.h"

#include <algorithm>

namespace solver {

StateStore::StateStore() { Clear(); }

void StateStore::Clear() {
  // Kept blocks are not wiped: with size_ at 0 and no slot pointing at them, Insert overwrites old
  // records before they are read.
  if (blocks_.size() > kKeptBlocks) blocks_.resize(kKeptBlocks);
  // Most searches are small: starting small again is cheaper than wiping a big table.
  if (slots_.size() != kInitialSlots) {
    slots_.assign(kInitialSlots, 0);
    slots_.shrink_to_fit();
  } else {
    std::fill(slots_.begin(), slots_.end(), 0);
  }
  mask_ = slots_.size() - 1;
  size_ = 0;
}

std::pair<std::uint32_t, bool> StateStore::Insert(const StateKey& key, std::uint32_t parent, Step step) {
  const std::uint64_t hash = key.Hash();
  const std::uint64_t tag = hash & 0xFFFFFFFF00000000ull;
  std::size_t slot = hash & mask_;
  while (slots_[slot] != 0) {
    if ((slots_[slot] & 0xFFFFFFFF00000000ull) == tag) {
      const auto index = static_cast<std::uint32_t>((slots_[slot] & 0xFFFFFFFFull) - 1);
      // Equal tags can belong to different keys, so the full key decides. A repeat keeps its first
      // parent and step.
      if (Record(index).key == key) return {index, false};
    }
    slot = (slot + 1) & mask_;
  }
  const auto index = static_cast<std::uint32_t>(size_);
  if ((index >> kBlockBits) >= blocks_.size()) blocks_.push_back(std::make_unique<Entry[]>(kBlockSize));
  Record(index) = Entry{key, parent, step};
  slots_[slot] = tag | (std::uint64_t{index} + 1);
  ++size_;
  // Staying at most half full guarantees the empty slot that ends every probe.
  if (size_ * 2 > slots_.size()) Grow();
  return {index, true};
}

void StateStore::Grow() {
  std::vector<std::uint64_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (auto entry : old) {
    if (entry == 0) continue;
    const auto index = static_cast<std::uint32_t>((entry & 0xFFFFFFFFull) - 1);
    std::size_t slot = Record(index).key.Hash() & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    // The entry moves unchanged, since neither its tag nor its index depends on the table size.
    slots_[slot] = entry;
  }
}

}  // namespace solver
