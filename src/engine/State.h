#pragma once

namespace SolitaireEngine {

// The kinds of step in the engine's move language. Only Move is used by the hint.
enum class State {
  Nothing = 0,
  Move = 1,
  TurnCard = 2,
  ShiftDeckOnece = 3,
  ShiftDeckTwice = 4,
  ShiftDeckThird = 5,
  ReverseDeck = 6,
};

}  // namespace SolitaireEngine
