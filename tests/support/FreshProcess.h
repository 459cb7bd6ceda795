#pragma once

#include "platform/ProcessState.h"

namespace test_support {

// Puts every piece of process-wide state back as a fresh process has it, when the test begins
// and again when it ends. Make it a fixture's first member, so it runs before everything the
// fixture builds and after all of it is gone.
class FreshProcess {
 public:
  FreshProcess() { platform::ResetProcessState(); }
  ~FreshProcess() { platform::ResetProcessState(); }
  FreshProcess(const FreshProcess&) = delete;
  FreshProcess& operator=(const FreshProcess&) = delete;
};

}  // namespace test_support
