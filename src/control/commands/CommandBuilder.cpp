/*
 * Turns each step of the game into one composite command: a change of the engine store first, then
 * the matching change of the table. Undo runs a pair backwards, so the table goes back before the
 * store does. Parents, reveals and payments are read from the store while building, so a move has
 * to be built when the position it starts from is already in place.
 */
#include "control/commands/CommandBuilder.h"

#include "control/commands/CommandsPair.h"
#include "control/commands/MoveCardCommand.h"
#include "control/commands/MoveCardSolitCommand.h"
#include "control/commands/ScoringCommand.h"
#include "control/commands/SetCommunityCardCommand.h"
#include "control/commands/SetThronCradCommand.h"
#include "control/commands/ShiftDeckCommand.h"
#include "control/commands/ShiftDeckSolitCommand.h"
#include "control/commands/TurnCardCommand.h"
#include "control/commands/TurnCardSolitCommand.h"
#include "control/commands/TurnDeckCommand.h"
#include "control/commands/TurnDeckSolitCommand.h"

namespace control {

namespace {

CommandPtr Pair(CommandPtr first, CommandPtr second) {
  return std::make_unique<CommandsPair>(std::move(first), std::move(second));
}

}  // namespace

CommandBuilder::CommandBuilder(SolitaireEngine::Solitaire& solitaire, IManagerBaseCommands& manager,
                               table::IViewBaseCommands& viewer, ITableUndo* undo)
    : solitaire(solitaire), manager(manager), viewer(viewer), undo(undo) {}

CommandPtr CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent,
                                                                 bool anim, bool triggerAnim) {
  // Read before the move runs, because afterwards the store would name id_where. The table's own
  // parent comes separately as id_view_parent.
  const int parent = solitaire.GetParentID(id_who);
  CommandPtr store = std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where, parent);
  CommandPtr table =
      std::make_unique<MoveCardCommand>(viewer, undo, id_who, id_where, id_view_parent, anim, triggerAnim);
  // When a reveal is due, the store half turns the card the engine names and the table half turns
  // id_view_parent, so both must be the same card.
  if (const int opened = solitaire.ShouldOpenDownCard(id_who); opened != SolitaireEngine::Data::NULL_CARD) {
    store = Pair(std::move(store), std::make_unique<TurnCardSolitCommand>(manager, opened));
    table = Pair(std::move(table), std::make_unique<TurnCardCommand>(viewer, id_view_parent));
  }
  // Runs as store move, store turn, table move, table turn; undo takes the same steps from the
  // end.
  CommandPtr move = Pair(std::move(store), std::move(table));
  CommandPtr payment = CreatePayment(id_who, id_where);
  return payment ? Pair(std::move(move), std::move(payment)) : std::move(move);
}

// Returns null when the arrival earns nothing. Points and mark share one pair, so undoing a first
// foundation arrival clears the mark and takes back the 10, and playing it again pays 10 again.
CommandPtr CommandBuilder::CreatePayment(int id_who, int id_where) {
  CommandPtr payment;
  if (solitaire.IsIdInThronOrThronBase(id_where) && !solitaire.GetThronCardMove(id_who)) {
    payment = Pair(std::make_unique<ScoringCommand>(manager, HI_PAYMENT),
                   std::make_unique<SetThronCradCommand>(manager, id_who));
  }
  if (solitaire.IsIdInCommunityOrCommunityBase(id_where) && !solitaire.GetCommunityCardMove(id_who)) {
    payment = Pair(std::make_unique<ScoringCommand>(manager, LOW_PAYMENT),
                   std::make_unique<SetCommunityCardCommand>(manager, id_who));
  }
  return payment;
}

// Leaves out the reveal and the payment, even where a player's move would have them.
CommandPtr CommandBuilder::CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim) {
  return Pair(std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where, solitaire.GetParentID(id_who)),
              std::make_unique<MoveCardCommand>(viewer, undo, id_who, id_where, id_view_parent, anim, false));
}

CommandPtr CommandBuilder::CreateUnitarTurnCardCommand(int id_who) {
  return Pair(std::make_unique<TurnCardSolitCommand>(manager, id_who),
              std::make_unique<TurnCardCommand>(viewer, id_who));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand() {
  return Pair(std::make_unique<ShiftDeckSolitCommand>(manager), std::make_unique<ShiftDeckCommand>(viewer, true));
}

// 2 gives (b, c), 3 gives (a, (b, c)), other values give a alone. Each is a full store and table
// shift, so both sides advance together, card by card; the unused ones are dropped without
// running.
CommandPtr CommandBuilder::CreateShiftDeckCommand(int times) {
  CommandPtr a = CreateShiftDeckCommand();
  CommandPtr b = CreateShiftDeckCommand();
  CommandPtr c = CreateShiftDeckCommand();
  if (times == 2) return Pair(std::move(b), std::move(c));
  if (times == 3) return Pair(std::move(a), Pair(std::move(b), std::move(c)));
  return a;
}

CommandPtr CommandBuilder::CreateTurnDeckCommand() {
  return Pair(std::make_unique<TurnDeckSolitCommand>(manager), std::make_unique<TurnDeckCommand>(viewer, true));
}

}  // namespace control
