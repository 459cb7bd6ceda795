#pragma once

#include <mutex>
#include <string>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/Behaviour.h"
#include "platform/world/World.h"

namespace shell {

// The single scene object of type T (a behaviour with a `static constexpr const char* kTypeName`):
// Instance finds the live one or makes a node "<type> (Singleton)" at the world's root, outside
// every scene, so it survives scene changes. After Retire, Instance logs and gives nothing.
// T calls EnforceSingle() from its Awake: a second object of T disables itself.
template <typename T>
class Singleton : public platform::Behaviour {
 public:
  static T* Instance(platform::World& world) {
    std::lock_guard lock(Mutex());
    if (ShuttingDown()) {
      platform::Log::Warning("Singleton", std::string("[Singleton] Instance '") + T::kTypeName +
                                              "' already destroyed. Returning null.");
      return nullptr;
    }
    if (Live()) return Live();
    platform::Node* node = world.Root().CreateChild(std::string(T::kTypeName) + " (Singleton)");
    Live() = node->AddComponent<T>();
    return Live();
  }

  // Destroys the instance; Instance gives nothing from then on (the game is shutting down).
  static void Retire() {
    std::lock_guard lock(Mutex());
    ShuttingDown() = true;
    if (Live()) Live()->GetNode().Destroy();
    Live() = nullptr;
  }

  // A fresh process: forgets the shutdown.
  static void ResetForTests() {
    std::lock_guard lock(Mutex());
    ShuttingDown() = false;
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

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static T*& Live() {
    static T* live = nullptr;
    return live;
  }
  static bool& ShuttingDown() {
    static bool down = false;
    return down;
  }
};

// The single plain object of type T, made once under a lock; its init hook runs then.
template <typename T>
class AbstractSingleton {
 public:
  static T& Instance() {
    static T* instance = [] {
      static T object;
      object.init();
      return &object;
    }();
    return *instance;
  }

 protected:
  virtual ~AbstractSingleton() = default;
  virtual void init() {}
};

}  // namespace shell
