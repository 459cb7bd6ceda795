#pragma once

#include "platform/scene/Component.h"
#include "platform/world/Routine.h"
#include "platform/world/Time.h"

namespace platform {

// Game objects that live in the scene. The world calls them while their node is active in the
// hierarchy and they are enabled: Awake once (when added to an active node, else when the node
// first becomes active), Start once before the first Update, then Update every frame and
// FixedUpdate at the fixed step. OnDestroy runs when the node (or the component) is destroyed,
// for behaviours that were awoken. Exceptions thrown from these are logged and the game goes on.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  // The base one is empty and says so at its first call: the world then leaves the behaviour out
  // of its fixed steps (most have none, and a long frame has many steps).
  virtual void FixedUpdate() { fixedUpdateIsEmpty_ = true; }
  virtual void OnDestroy() {}
  // The host's application events: pause (true) / resume (false), and quit.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Routines owned by this behaviour; destroying it cancels them. Throws std::logic_error when
  // the node is not under a world.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The world's frame clock. Throws std::logic_error when the node is not under a world.
  const Time& GetTime() const;

  Behaviour* AsBehaviour() override { return this; }

  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }

 private:
  friend class World;
  friend class Node;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool fixedUpdateIsEmpty_ = false;
};

}  // namespace platform
