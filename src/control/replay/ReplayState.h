#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "control/commands/CommandExecutor.h"
#include "control/commands/TableUndo.h"
#include "control/replay/GameLeftForReplay.h"
#include "control/replay/ReplayPacing.h"
#include "control/replay/ReplayScript.h"

namespace control {

// A replay on the table: what it plays, how far, and the commands of its steps (its own, undone
// by step back, never the game's history). Its moves undo without the saved move list: they were
// never in it.
struct ReplayState {
  ReplayState(ReplayScript s, GameLeftForReplay left) : script(std::move(s)), game(left) {}

  ReplayScript script;
  GameLeftForReplay game;
  // The deal is on the table and its builder made.
  bool dealt = false;
  // The dealt table is open for the steps (its free cells shown).
  bool opened = false;
  std::size_t played = 0;
  // A step the table refused: the steps end before it.
  bool refused = false;
  ReplayPacing pacing;
  CommandExecutor steps;
  std::unique_ptr<TableUndo> undo;
};

}  // namespace control
