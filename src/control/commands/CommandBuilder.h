#pragma once

#include "control/commands/ICommand.h"
#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ITableUndo.h"
#include "engine/Solitaire.h"
#include "table/IViewBaseCommands.h"

namespace control {

// Builds the game's composite commands. A move decides its undo parent, its reveal and its
// payment from the engine store as the store is when the move is built.
class CommandBuilder {
 public:
  static constexpr int LOW_PAYMENT = 5;  // first arrival on a column or free cell, as the store sees it
  static constexpr int HI_PAYMENT = 10;  // first arrival on a foundation

  // All four must outlive the builder; undo may be null (moves then undo without the table's
  // lock and move-list bookkeeping).
  CommandBuilder(SolitaireEngine::Solitaire& solitaire, IManagerBaseCommands& manager, table::IViewBaseCommands& viewer,
                 ITableUndo* undo);

  CommandPtr CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent, bool anim,
                                                   bool triggerAnim);
  CommandPtr CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim);
  CommandPtr CreateUnitarTurnCardCommand(int id_who);
  CommandPtr CreateShiftDeckCommand();
  CommandPtr CreateShiftDeckCommand(int times);
  CommandPtr CreateTurnDeckCommand();

 private:
  CommandPtr CreatePayment(int id_who, int id_where);

  SolitaireEngine::Solitaire& solitaire;
  IManagerBaseCommands& manager;
  table::IViewBaseCommands& viewer;
  ITableUndo* undo;
};

}  // namespace control
