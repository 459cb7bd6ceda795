#pragma once

#include <memory>
#include <string>

namespace control {

// One change of the game, with its undo. Commands that can't be undone raise from unexecute.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void execute() = 0;
  virtual void unexecute() = 0;
  // The text form, for the undo log: the command's type name.
  virtual std::string Name() const = 0;
};

using CommandPtr = std::unique_ptr<ICommand>;

}  // namespace control
