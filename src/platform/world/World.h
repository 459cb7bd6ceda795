#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Resources.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Node.h"
#include "platform/scene/SpriteRegistry.h"
#include "platform/world/Clock.h"
#include "platform/Clipboard.h"
#include "platform/world/Dispatcher.h"
#include "platform/world/RoutineScheduler.h"
#include "platform/world/Time.h"
#include "platform/world/TweenManager.h"

namespace platform {

class Behaviour;

enum class Orientation { Portrait, Landscape };

// The scene and everything that runs it: the root node (the canvas), the frame loop, time,
// routines, tweens, input, sprites, resources and the main-thread queue.
//
// The canvas: its reference size is 1440 x 2560 units in portrait and 2560 x 1440 in landscape,
// scaled to the window to match its width in portrait. In landscape it matches the height, or the
// width in a window narrower than 16:9, so the canvas is never narrower than 2560 and a 16:10 or
// 4:3 window gets a taller canvas instead of bars. Canvas (0, 0) is the centre of the window, y
// up; the root node covers the window.
//
// One frame: time advances; the dispatcher's queue is drained; FixedUpdate runs for each whole
// fixed step of scaled time accumulated; Start (first frame only) and Update of every active,
// enabled behaviour in tree order; routines; tweens; end-of-frame routines; then the nodes
// destroyed during the frame go. Exceptions from any of these are logged and the frame goes on.
class World {
 public:
  static constexpr float kReferenceShort = 1440.0f;
  static constexpr float kReferenceLong = 2560.0f;

  // Without a clock the world runs on its own VirtualClock.
  explicit World(std::unique_ptr<Clock> clock = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Node& Root() { return *root_; }
  const Node& Root() const { return *root_; }

  // ---- frames ----
  // Runs frames of FrameStep() seconds until `seconds` have passed (a shorter last frame takes
  // any remainder); a virtual clock is advanced along.
  void Advance(double seconds);
  // One frame of this unscaled duration (a virtual clock is advanced by it).
  void RunFrame(double unscaledDelta);
  // One frame timed by the clock since the previous Tick; for the window host. The delta is
  // capped at MaxDeltaTime so a stall doesn't fast-forward the game.
  void Tick();
  double FrameStep() const { return frameStep_; }
  void SetFrameStep(double seconds) { frameStep_ = seconds; }
  double MaxDeltaTime() const { return maxDeltaTime_; }
  void SetMaxDeltaTime(double seconds) { maxDeltaTime_ = seconds; }
  bool InFrame() const { return busy_ > 0; }
  // Seconds of real time until something is due that a frame must run for: a tween, a routine,
  // work handed over from another thread (0: the next frame); at most `most`. Behaviours'
  // Update runs in every frame, so a host at rest still runs one within MaxDeltaTime.
  double SecondsUntilDue(double most) const;

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Clock& GetClock() { return *clock_; }
  // The world's clock when it is virtual, else nullptr.
  VirtualClock* GetVirtualClock() { return virtualClock_; }

  // The host's application events, passed to every behaviour.
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationQuit();

  // ---- screen and canvas ----
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  // nullopt: landscape when the screen is wider than tall (the default).
  void SetOrientation(std::optional<Orientation> orientation);
  Orientation GetOrientation() const;
  Vec2 ReferenceSize() const;
  // Screen pixels per canvas unit.
  float CanvasScale() const;
  // The window's size in canvas units.
  Vec2 CanvasSize() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // ---- parts ----
  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return tweens_; }
  EventSystem& Events() { return events_; }
  Dispatcher& GetDispatcher() { return dispatcher_; }
  SpriteRegistry& Sprites() { return sprites_; }
  const SpriteRegistry& Sprites() const { return sprites_; }
  Resources& GetResources() { return resources_; }
  // The desktop's clipboard, once the host has given one; until then one of the world's own.
  IClipboard& Clipboard() { return *clipboard_; }
  void SetClipboard(IClipboard* clipboard) { clipboard_ = clipboard ? clipboard : &ownClipboard_; }

  RoutineId StartRoutine(const Lifetime& owner, Routine routine) { return routines_.Start(owner, std::move(routine)); }
  bool StopRoutine(RoutineId id) { return routines_.Stop(id); }
  void StopAllRoutines(const Lifetime& owner) { routines_.StopAll(owner); }

  // The paint list of the whole scene, in painting order.
  void CollectDrawItems(std::vector<DrawItem>& out) const;

  // ---- deferred destruction ----
  // Marks the world busy (a frame, an event delivery) so destruction waits; destroyed nodes go
  // when the outermost scope ends.
  class BusyScope {
   public:
    explicit BusyScope(World& world);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    World& world_;
  };
  // Destroys the nodes whose destruction was put off.
  void FlushDestroyed();

 private:
  friend class Node;
  void DeferDestroy(Node& node);
  void UpdateRootSize();
  static bool EnsureStarted(Behaviour& behaviour);
  void FixedUpdates();
  void Updates();
  // Calls f for each active, enabled behaviour in tree order, awaking it first, over a snapshot
  // taken once for all rounds; with fixedUpdatesOnly, the behaviours whose FixedUpdate is not the
  // empty base one.
  template <typename F>
  void ForEachActiveBehaviour(F&& f, bool fixedUpdatesOnly = false, int rounds = 1);

  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  Time time_;
  double startRealtime_ = 0.0;
  double lastTick_ = -1.0;
  double frameStep_ = 1.0 / 60.0;
  double maxDeltaTime_ = 0.25;
  double fixedAccumulator_ = 0.0;
  int busy_ = 0;

  int screenWidth_ = static_cast<int>(kReferenceShort);
  int screenHeight_ = static_cast<int>(kReferenceLong);
  std::optional<Orientation> orientation_;

  Dispatcher dispatcher_;
  MemoryClipboard ownClipboard_;
  IClipboard* clipboard_ = &ownClipboard_;
  SpriteRegistry sprites_;
  Resources resources_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  EventSystem events_;
  std::vector<std::pair<Node*, Lifetime::Watch>> pendingDestroy_;
  std::vector<std::pair<Behaviour*, Lifetime::Watch>> behaviourScratch_;
  // Last, so the scene goes first: OnDestroy may still stop routines and tweens.
  std::unique_ptr<Node> root_;
};

}  // namespace platform
