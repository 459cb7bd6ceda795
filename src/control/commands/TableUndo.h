#pragma once

#include <functional>

#include "control/commands/ITableUndo.h"
#include "engine/ITableView.h"

namespace control {

// The table side of undoing a move: the lock is cleared on the card view, and the saved move
// list drops its last record through the callback (absent until the saved list exists).
class TableUndo : public ITableUndo {
 public:
  TableUndo(SolitaireEngine::ITableView& table, std::function<void()> removeDataCard)
      : table_(table), removeDataCard_(std::move(removeDataCard)) {}

  void UnlockCard(int id) override;
  void RemoveDataCard() override;

 private:
  SolitaireEngine::ITableView& table_;
  std::function<void()> removeDataCard_;
};

}  // namespace control
