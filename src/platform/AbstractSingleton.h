#pragma once

#include <memory>
#include <mutex>

#include "platform/ProcessState.h"

namespace platform {

// The single plain object of type T, made on first use under a lock; its init hook runs then.
// ResetProcessState (or ResetInstance) drops it, and the next use makes it anew. Registered after
// its init, so what the init reached is dropped after it.
template <typename T>
class AbstractSingleton {
 public:
  static T& Instance() {
    std::lock_guard lock(Mutex());
    std::unique_ptr<T>& slot = Slot();
    if (!slot) {
      // T may keep its constructor private and befriend this template.
      std::unique_ptr<T> made(new T());
      // An init that throws leaves nothing behind; the next use tries again.
      static_cast<AbstractSingleton&>(*made).init();
      slot = std::move(made);
      process_state::Register(&slot, [] { ResetInstance(); });
    }
    return *slot;
  }
  static bool HasInstance() {
    std::lock_guard lock(Mutex());
    return Slot() != nullptr;
  }
  static void ResetInstance() {
    std::unique_ptr<T> dropped;
    std::lock_guard lock(Mutex());
    dropped = std::move(Slot());
  }

  virtual ~AbstractSingleton() = default;

 protected:
  virtual void init() {}

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

}  // namespace platform
