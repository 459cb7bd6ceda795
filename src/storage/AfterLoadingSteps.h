#pragma once

#include <functional>

namespace storage {

// Steps that wait until the start-up loading jobs have finished. The app shell calls RunAll when
// it enters the main scene; a step registered after that waits for the next RunAll.
class AfterLoadingSteps {
 public:
  static void Register(std::function<void()> step);
  // Runs the waiting steps in registration order and forgets them.
  static void RunAll();
  static std::size_t Pending();
  static void Clear();
};

}  // namespace storage
