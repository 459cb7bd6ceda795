/*
 * Set completes the stage being left and raises the update flag, which TakeUpdateRequest reads and
 * clears, so several changes before one take give one run.
 */
#include "shell/LoadingStageMachine.h"

#include "platform/Log.h"

namespace shell {
namespace {
constexpr const char* kTag = "VekoGameManager";
constexpr float kLastStage = 13.0f;
}  // namespace

bool LoadingStageMachine::Set(LoadingStage stage) {
  if (stage == current_) return true;
  if (complete_[Slot(stage)]) {
    platform::Log::Error(kTag, "Tried to reset LoadingStage to an already-complete value: " + LoadingStageName(stage) +
                                   "!");
    return false;
  }
  // Only the stage being left is marked: going from 3 to 5 leaves 4 open to a later Set.
  complete_[Slot(current_)] = true;
  current_ = stage;
  updated_ = true;
  return true;
}

bool LoadingStageMachine::TakeUpdateRequest() {
  const bool was = updated_;
  updated_ = false;
  return was;
}

float LoadingStageMachine::Progress() const { return static_cast<float>(static_cast<int>(current_)) / kLastStage; }

}  // namespace shell
