#pragma once

#include "control/commands/ITableUndo.h"
#include "control/commands/ReversibleCommand.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Moves a card on the table; undo glides it back onto what it lay on, clears its lock and drops
// the move from the saved move list.
class MoveCardCommand : public ReversibleCommand {
 public:
  // undo may be null for a move that is never undone (a refused drop going back).
  MoveCardCommand(table::IViewBaseCommands& viewer, ITableUndo* undo, int id, int dest_id, int parent_id,
                  bool animation, bool triggerAnimation)
      : viewer(viewer),
        undo(undo),
        id(id),
        dest_id(dest_id),
        parent_id(parent_id),
        animation(animation),
        triggerAnimation(triggerAnimation) {}
  std::string Name() const override { return "MoveCardCommand"; }

  table::IViewBaseCommands& viewer;
  ITableUndo* undo;
  int id;
  int dest_id;
  int parent_id;
  bool animation;
  bool triggerAnimation;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
