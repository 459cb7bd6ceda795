#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "control/GameRecord.h"
#include "platform/PrefStore.h"

namespace control {

// The games the player finished, kept in the preference store's history table.
class GameHistory {
 public:
  // The newest games kept; older ones go, oldest first.
  static constexpr std::size_t kKeep = 10'000;

  explicit GameHistory(platform::IPrefStore& store) : store_(store) {}

  // Keeps one game. Called inside the store's Atomically with the statistics the game changed.
  void Append(const GameRecord& record);
  // Every kept game, oldest first. A damaged row (no version, a record that doesn't read) is set
  // aside in the store, with why, and left out; a newer game's rows are left alone, unread.
  std::vector<GameRecord> Load();

 private:
  platform::IPrefStore& store_;
};

}  // namespace control
