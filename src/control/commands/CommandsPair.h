#pragma once

#include "control/commands/ReversibleCommand.h"

namespace control {

// Two commands as one: the first then the second, undone in the reverse order. The second may
// be absent.
class CommandsPair : public ReversibleCommand {
 public:
  CommandsPair(CommandPtr command1, CommandPtr command2)
      : command1(std::move(command1)), command2(std::move(command2)) {}
  std::string Name() const override;

  CommandPtr command1;
  CommandPtr command2;

 protected:
  void Do() override;
  void Undo() override;
};

}  // namespace control
