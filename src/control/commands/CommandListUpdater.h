#pragma once

#include <functional>
#include <vector>

#include "control/commands/CommandListExecutor.h"
#include "platform/world/Behaviour.h"

namespace control {

// Plays a list of commands, one per frame at most and each only once the card motion of the one
// before has ended; the hint plays through it. One per game scene, published in instanse.
class CommandListUpdater : public platform::Behaviour {
 public:
  using Action = std::function<void()>;

  CommandListUpdater();
  ~CommandListUpdater() override;
  CommandListUpdater(const CommandListUpdater&) = delete;
  CommandListUpdater& operator=(const CommandListUpdater&) = delete;

  static CommandListUpdater* instanse;

  // Whether a card is moving on the table; nothing plays while it answers true.
  void SetCardMotion(std::function<bool()> isCardMoving) { isCardMoving_ = std::move(isCardMoving); }

  // Queues the list after anything still queued and plays on.
  void ExecuteList(std::vector<CommandPtr> listToExecute, Action onCommandExecuted, Action onListExecuted);
  void Pause() { pause = true; }
  void Continue() { pause = false; }
  // Drops the queue and both actions.
  void Reset();

  void Update() override;

  CommandListExecutor executor;
  Action onCommandExecuted;
  Action onCommandsListExecuted;
  bool pause = false;
  bool is_hints_anim = false;

 private:
  std::function<bool()> isCardMoving_;
};

}  // namespace control
