#include "platform/world/World.h"

#include <algorithm>
#include <cmath>

#include "platform/world/Behaviour.h"
#include "platform/world/Guard.h"

namespace platform {

World::World(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<VirtualClock>()),
      routines_(time_),
      tweens_(time_),
      events_(*this),
      root_(std::make_unique<Node>("Canvas")) {
  virtualClock_ = dynamic_cast<VirtualClock*>(clock_.get());
  startRealtime_ = clock_->Now();
  root_->world_ = this;
  UpdateRootSize();
}

World::~World() {
  {
    // Destroying the scene runs OnDestroy; anything it destroys in turn waits for this scope.
    BusyScope busy(*this);
    root_.reset();
  }
  routines_.Clear();
  tweens_.Clear();
}

World::BusyScope::BusyScope(World& world) : world_(world) { ++world_.busy_; }

World::BusyScope::~BusyScope() {
  if (--world_.busy_ == 0) world_.FlushDestroyed();
}

void World::DeferDestroy(Node& node) { pendingDestroy_.emplace_back(&node, node.Watcher()); }

void World::FlushDestroyed() {
  // OnDestroy may destroy more nodes; those join the list and go in the same flush.
  ++busy_;
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    auto [node, watch] = pendingDestroy_[i];
    if (watch.expired() || !node->Parent()) continue;  // gone with an ancestor already
    node->Parent()->TakeChild(node).reset();
  }
  pendingDestroy_.clear();
  --busy_;
  routines_.Sweep();
}

void World::Advance(double seconds) {
  const double step = frameStep_ > 0.0 ? frameStep_ : 1.0 / 60.0;
  double left = seconds;
  // The tolerance keeps Advance(1.0) at exactly 60 frames of 1/60 s.
  while (left > step * 1e-6) {
    const double dt = std::min(step, left);
    RunFrame(dt);
    left -= dt;
  }
}

void World::Tick() {
  const double now = clock_->Now();
  double dt = lastTick_ < 0.0 ? 0.0 : now - lastTick_;
  lastTick_ = now;
  dt = std::clamp(dt, 0.0, maxDeltaTime_);
  RunFrame(dt);
}

void World::RunFrame(double unscaledDelta) {
  if (virtualClock_) virtualClock_->Advance(unscaledDelta);
  BusyScope busy(*this);

  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDelta;
  time_.deltaTime = unscaledDelta * std::max(0.0, time_.timeScale);
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDelta;
  time_.realtimeSinceStartup = clock_->Now() - startRealtime_;

  for (auto& work : dispatcher_.TakeAll()) Guarded("main-thread work", work);
  FixedUpdates();
  Updates();
  routines_.RunFramePass();
  tweens_.Update();
  routines_.RunEndOfFramePass();
}

template <typename F>
void World::ForEachActiveBehaviour(F&& f, bool fixedUpdatesOnly, int rounds) {
  // A snapshot first: behaviours added while these run wait for the next frame, and the watch
  // tells whether one was destroyed meanwhile.
  std::vector<std::pair<Behaviour*, Lifetime::Watch>> list;
  list.swap(behaviourScratch_);
  list.clear();
  auto collect = [&](auto& self, Node& node) -> void {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    for (const auto& component : node.Components()) {
      Behaviour* behaviour = component->AsBehaviour();
      if (behaviour && behaviour->Enabled() && !(fixedUpdatesOnly && behaviour->fixedUpdateIsEmpty_)) {
        list.emplace_back(behaviour, behaviour->Watcher());
      }
    }
    for (const auto& child : node.Children()) self(self, *child);
  };
  collect(collect, *root_);
  for (int round = 0; round < rounds; ++round) {
    for (auto& entry : list) {
      // Named, not bound: a lambda below captures it.
      Behaviour* behaviour = entry.first;
      const auto& watch = entry.second;
      if (watch.expired() || !behaviour->IsActiveAndEnabled()) continue;
      if (!behaviour->awoken_) {
        behaviour->awoken_ = true;
        if (!Guarded("Awake", behaviour->GetNode().Name(), [&] { behaviour->Awake(); })) continue;
        if (watch.expired() || !behaviour->IsActiveAndEnabled()) continue;
      }
      f(*behaviour);
    }
  }
  list.clear();
  behaviourScratch_.swap(list);
}

// Start runs once, before the behaviour's first FixedUpdate or Update; false when the behaviour
// should not go on this time (Start threw, or switched it off).
bool World::EnsureStarted(Behaviour& b) {
  if (b.started_) return true;
  b.started_ = true;
  const Lifetime::Watch watch = b.Watcher();
  if (!Guarded("Start", b.GetNode().Name(), [&] { b.Start(); })) return false;
  return !watch.expired() && b.IsActiveAndEnabled();
}

void World::FixedUpdates() {
  const double step = time_.fixedDeltaTime;
  if (step <= 0.0) return;
  // A long frame catches up at most the longest frame's worth of fixed steps, as engines do, so
  // one long frame can't set off a spiral of fixed steps.
  fixedAccumulator_ = std::min(fixedAccumulator_ + time_.deltaTime, std::max(maxDeltaTime_, step));
  // Same tolerance as the timed waits, so 50 steps fit in one second of 1/60 s frames.
  int steps = 0;
  for (; fixedAccumulator_ + 1e-9 >= step; fixedAccumulator_ -= step) ++steps;
  if (steps == 0) return;
  // The frame's steps go over one walk of the scene, of the behaviours with a FixedUpdate of
  // their own: behaviours added meanwhile wait for the next frame, as they do for Update.
  ForEachActiveBehaviour(
      [](Behaviour& b) {
        if (b.fixedUpdateIsEmpty_ || !EnsureStarted(b)) return;
        Guarded("FixedUpdate", b.GetNode().Name(), [&] { b.FixedUpdate(); });
      },
      true, steps);
}

void World::Updates() {
  ForEachActiveBehaviour([](Behaviour& b) {
    if (!EnsureStarted(b)) return;
    Guarded("Update", b.GetNode().Name(), [&] { b.Update(); });
  });
}

double World::SecondsUntilDue(double most) const {
  if (tweens_.Count() > 0 || dispatcher_.Pending() > 0) return 0.0;
  return routines_.SecondsUntilDue(most);
}

void World::NotifyApplicationPause(bool paused) {
  BusyScope busy(*this);
  ForEachActiveBehaviour([paused](Behaviour& b) {
    Guarded("OnApplicationPause", b.GetNode().Name(), [&] { b.OnApplicationPause(paused); });
  });
}

void World::NotifyApplicationQuit() {
  BusyScope busy(*this);
  ForEachActiveBehaviour(
      [](Behaviour& b) { Guarded("OnApplicationQuit", b.GetNode().Name(), [&] { b.OnApplicationQuit(); }); });
}

void World::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
  UpdateRootSize();
}

void World::SetOrientation(std::optional<Orientation> orientation) {
  orientation_ = orientation;
  UpdateRootSize();
}

Orientation World::GetOrientation() const {
  if (orientation_) return *orientation_;
  return screenWidth_ > screenHeight_ ? Orientation::Landscape : Orientation::Portrait;
}

Vec2 World::ReferenceSize() const {
  return GetOrientation() == Orientation::Portrait ? Vec2{kReferenceShort, kReferenceLong}
                                                   : Vec2{kReferenceLong, kReferenceShort};
}

float World::CanvasScale() const {
  // Match the width in portrait; in landscape the height, unless the window is narrower than the
  // reference canvas, whose whole width must show.
  const float byWidth = static_cast<float>(screenWidth_) / ReferenceSize().x;
  if (GetOrientation() == Orientation::Portrait) return byWidth;
  return std::min(byWidth, static_cast<float>(screenHeight_) / ReferenceSize().y);
}

Vec2 World::CanvasSize() const {
  const float scale = CanvasScale();
  return {static_cast<float>(screenWidth_) / scale, static_cast<float>(screenHeight_) / scale};
}

Vec2 World::ScreenToCanvas(Vec2 screen) const {
  const float scale = CanvasScale();
  return {(screen.x - static_cast<float>(screenWidth_) * 0.5f) / scale,
          (static_cast<float>(screenHeight_) * 0.5f - screen.y) / scale};
}

Vec2 World::CanvasToScreen(Vec2 canvas) const {
  const float scale = CanvasScale();
  return {static_cast<float>(screenWidth_) * 0.5f + canvas.x * scale,
          static_cast<float>(screenHeight_) * 0.5f - canvas.y * scale};
}

void World::UpdateRootSize() {
  SceneRevision::Bump();
  if (root_) root_->SetSize(CanvasSize());
}

void World::CollectDrawItems(std::vector<DrawItem>& out) const { platform::CollectDrawItems(*root_, out); }

}  // namespace platform
