#pragma once

#include <array>

#include "shell/LoadingStage.h"

namespace shell {

// The forward-only stage of start-up: each stage is entered at most once, and a change asks for
// the machine to run again on the next frame.
class LoadingStageMachine {
 public:
  LoadingStage Current() const { return current_; }
  // False (and an error logged) when the stage was already left; true when it is now current,
  // or already was.
  bool Set(LoadingStage stage);
  bool IsComplete(LoadingStage stage) const { return complete_[Slot(stage)]; }

  // Whether the machine should run on the next frame; Take clears the request.
  bool UpdateRequested() const { return updated_; }
  bool TakeUpdateRequest();
  void RequestUpdate() { updated_ = true; }

  // The share of start-up done, for the progress bar (stage / 13).
  float Progress() const;

 private:
  static std::size_t Slot(LoadingStage stage) { return static_cast<std::size_t>(stage); }

  LoadingStage current_ = LoadingStage::GameManagerInit;
  std::array<bool, kLoadingStageSlots> complete_{};
  bool updated_ = true;
};

}  // namespace shell
