/*
 * A score change as a reversible command, which the builder pairs with the mark that the card has
 * been paid.
 */
#pragma once

#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/ReversibleCommand.h"

namespace control {

// Adds points; undo takes them back.
class ScoringCommand : public ReversibleCommand {
 public:
  ScoringCommand(IManagerBaseCommands& manager, int score) : manager(manager), score(score) {}
  std::string Name() const override { return "ScoringCommand"; }

  IManagerBaseCommands& manager;
  // 5 or 10 when made by the builder; undo sends it negated.
  int score;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
