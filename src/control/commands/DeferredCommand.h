#pragma once

#include <functional>
#include <utility>

#include "control/commands/ICommand.h"

namespace control {

// A command built only when it is first run, so that it reads the store and the table as the
// steps before it left them rather than as they were when the list was made.
class DeferredCommand : public ICommand {
 public:
  explicit DeferredCommand(std::function<CommandPtr()> build) : build(std::move(build)) {}
  void execute() override;
  void unexecute() override;
  std::string Name() const override { return "DeferredCommand"; }

 private:
  std::function<CommandPtr()> build;
  CommandPtr built;
};

}  // namespace control
