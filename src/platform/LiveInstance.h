#pragma once

#include "platform/ProcessState.h"

namespace platform {

// The one live object of T that some owner built (a window stack, a HUD): it registers as it is
// constructed and leaves as it is destroyed; the owner keeps it. The latest built is the one found.
template <typename T>
class LiveInstance {
 public:
  static T* Instance() { return static_cast<T*>(Live()); }

  LiveInstance(const LiveInstance&) = delete;
  LiveInstance& operator=(const LiveInstance&) = delete;

 protected:
  LiveInstance() { Live() = this; }
  ~LiveInstance() {
    if (Live() == this) Live() = nullptr;
  }
  // Leaves early, from T's own destructor, so nobody finds a half-destroyed T.
  void Unregister() {
    if (Live() == this) Live() = nullptr;
  }

 private:
  static LiveInstance*& Live() {
    static ProcessValue<LiveInstance*> live{nullptr};
    return live.Get();
  }
};

}  // namespace platform
