#pragma once

#include <mutex>
#include <string>

#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/scene/Node.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace platform {

// The single scene object of type T (a behaviour with a `static constexpr const char* kTypeName`):
// Instance(world) finds the live one or makes a node "<type> (Singleton)" at the world's root,
// outside every scene, so it survives scene changes. After Retire, Instance logs and gives
// nothing. T calls EnforceSingle() from its Awake: a second object of T disables itself.
template <typename T>
class Singleton : public Behaviour {
 public:
  static T* Instance(World& world) {
    std::lock_guard lock(Mutex());
    if (ShuttingDown()) {
      Log::Warning("Singleton", std::string("[Singleton] Instance '") + T::kTypeName +
                                    "' already destroyed. Returning null.");
      return nullptr;
    }
    if (Live()) return Live();
    Node* node = world.Root().CreateChild(std::string(T::kTypeName) + " (Singleton)");
    Live() = node->AddComponent<T>();
    return Live();
  }
  // The live one, or nullptr; makes nothing.
  static T* Instance() {
    std::lock_guard lock(Mutex());
    return Live();
  }

  // Destroys the instance; Instance gives nothing from then on (the game is shutting down).
  static void Retire() {
    std::lock_guard lock(Mutex());
    ShuttingDown() = true;
    if (Live()) Live()->GetNode().Destroy();
    Live() = nullptr;
  }

 protected:
  // False (and this object disabled) when another instance lives.
  bool EnforceSingle() {
    std::lock_guard lock(Mutex());
    if (Live() && Live() != this) {
      SetEnabled(false);
      return false;
    }
    Live() = static_cast<T*>(this);
    return true;
  }

  void OnDestroy() override {
    std::lock_guard lock(Mutex());
    if (Live() == this) Live() = nullptr;
  }
  ~Singleton() override {
    std::lock_guard lock(Mutex());
    if (Live() == this) Live() = nullptr;
  }

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static T*& Live() {
    static ProcessValue<T*> live{nullptr};
    return live.Get();
  }
  static bool& ShuttingDown() {
    static ProcessValue<bool> down{false};
    return down.Get();
  }
};

}  // namespace platform
