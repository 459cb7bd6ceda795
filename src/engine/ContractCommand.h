#pragma once

#include "engine/State.h"

namespace SolitaireEngine {

// One step in the engine's move language: move idFrom (with everything on it) onto idTo, etc.
struct ContractCommand {
  State action = State::Nothing;
  int idFrom = -1;
  int idTo = -1;

  ContractCommand() = default;
  explicit ContractCommand(State state) : action(state) {}
  ContractCommand(State state, int from) : action(state), idFrom(from) {}
  ContractCommand(State state, int from, int to) : action(state), idFrom(from), idTo(to) {}

  State Action() const { return action; }
  int IdFrom() const { return idFrom; }
  int IdTo() const { return idTo; }
  ContractCommand Copy() const { return *this; }

  bool operator==(const ContractCommand&) const = default;
};

}  // namespace SolitaireEngine
