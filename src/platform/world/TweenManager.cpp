/*
 * Runs tweens as closures that turn eased progress into a value on their target. The factory
 * methods capture the start value and pass the tween to Add, which returns a handle holding an id
 * instead of a pointer. Update then advances the list once per frame. Ending a tween just sets its
 * done flag, and the sweep at the end of Update erases it, so callbacks can start, kill or clear
 * tweens while the list is being walked.
 */
#include "platform/world/TweenManager.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/world/Guard.h"

namespace platform {

// A tween interpolates 0..1 of progress and applies it through `apply`; at 1 the end value is
// set exactly, so a finished move lands on its target to the bit.
struct TweenManager::Tween {
  TweenId id = 0;
  // Compared by address in KillAll and never dereferenced, so it may outlive what it points to.
  const void* nodeKey = nullptr;
  // Must be checked before apply runs: the node closures hold a plain reference that dangles once
  // the node is gone.
  Lifetime::Watch owner;
  double duration = 0.0;
  double elapsed = 0.0;
  double delay = 0.0;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool done = false;
  std::function<void(float)> apply;  // eased progress -> value on the target
  std::function<void()> onComplete;
};

bool TweenHandle::IsActive() const { return manager_ && manager_->IsActive(id_); }

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (manager_) manager_->SetOnComplete(id_, std::move(callback));
  return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
  if (manager_) manager_->SetDelay(id_, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (manager_) manager_->SetUnscaled(id_, unscaled);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (manager_) manager_->Kill(id_, complete);
}

TweenManager::TweenManager(const Time& time) : time_(time) {}
// Defined here because destroying the list needs the complete Tween type, which the header just
// declares.
TweenManager::~TweenManager() = default;

// Ids start at 1, so the 0 in a default handle matches no tween.
TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
  tween->id = nextId_++;
  const TweenId id = tween->id;
  tweens_.push_back(std::move(tween));
  return {this, id};
}

TweenHandle TweenManager::Move(Node& node, Vec3 to, double duration, Ease ease) {
  auto tween = std::make_unique<Tween>();
  const Vec3 from = node.LocalPosition();
  tween->nodeKey = &node;
  tween->owner = node.Watcher();
  tween->duration = duration;
  tween->ease = ease;
  // The start is fixed here, so a delayed move still begins from this position even if the node
  // was moved while it waited.
  tween->apply = [&node, from, to](float p) { node.SetLocalPosition(p == 1.0f ? to : from + (to - from) * p); };
  return Add(std::move(tween));
}

TweenHandle TweenManager::Scale(Node& node, Vec2 to, double duration, Ease ease) {
  auto tween = std::make_unique<Tween>();
  const Vec2 from = node.LocalScale();
  tween->nodeKey = &node;
  tween->owner = node.Watcher();
  tween->duration = duration;
  tween->ease = ease;
  tween->apply = [&node, from, to](float p) { node.SetLocalScale(p == 1.0f ? to : from + (to - from) * p); };
  return Add(std::move(tween));
}

TweenHandle TweenManager::Fade(Node& node, float alpha, double duration, Ease ease) {
  auto tween = std::make_unique<Tween>();
  const float from = node.Alpha();
  tween->nodeKey = &node;
  tween->owner = node.Watcher();
  tween->duration = duration;
  tween->ease = ease;
  tween->apply = [&node, from, alpha](float p) { node.SetAlpha(p == 1.0f ? alpha : from + (alpha - from) * p); };
  return Add(std::move(tween));
}

TweenHandle TweenManager::Value(const Lifetime& owner, float from, float to, double duration, Ease ease,
                                std::function<void(float)> setter) {
  auto tween = std::make_unique<Tween>();
  tween->nodeKey = &owner;
  tween->owner = owner.Watcher();
  tween->duration = duration;
  tween->ease = ease;
  tween->apply = [from, to, setter = std::move(setter)](float p) { setter(p == 1.0f ? to : from + (to - from) * p); };
  return Add(std::move(tween));
}

// A done tween counts as absent even before it is erased, which turns late calls through a handle
// into no-ops.
TweenManager::Tween* TweenManager::FindTween(TweenId id) const {
  for (const auto& tween : tweens_) {
    if (tween->id == id && !tween->done) return tween.get();
  }
  return nullptr;
}

bool TweenManager::IsActive(TweenId id) const {
  const Tween* tween = FindTween(id);
  return tween && !tween->owner.expired();
}

void TweenManager::SetOnComplete(TweenId id, std::function<void()> callback) {
  if (Tween* tween = FindTween(id)) tween->onComplete = std::move(callback);
}

void TweenManager::SetDelay(TweenId id, double seconds) {
  // Replaces whatever delay is left. On a tween already moving it acts as a pause, since elapsed
  // is kept.
  if (Tween* tween = FindTween(id)) tween->delay = seconds;
}

void TweenManager::SetUnscaled(TweenId id, bool unscaled) {
  if (Tween* tween = FindTween(id)) tween->unscaled = unscaled;
}

void TweenManager::Finish(Tween& tween) {
  // Set before any callback runs, so one that kills or completes this same tween can't finish it a
  // second time.
  tween.done = true;
  if (tween.owner.expired()) return;
  Guarded("a tween", [&] { tween.apply(Evaluate(tween.ease, 1.0f)); });
  if (tween.onComplete) {
    // Moved to a local because the callback may call Clear, which outside Update destroys the
    // tween while its callback is still running.
    auto callback = std::move(tween.onComplete);
    Guarded("a tween's completion callback", callback);
  }
}

void TweenManager::Kill(TweenId id, bool complete) {
  Tween* tween = FindTween(id);
  if (!tween) return;
  if (complete) {
    Finish(*tween);
  } else {
    tween->done = true;
  }
}

void TweenManager::KillAll(const Node& node, bool complete) {
  // Indexed, with the size read again on each pass, because a completion callback can grow or
  // clear the list. Tweens it adds for this node are ended too, unlike in CompleteAll.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.nodeKey != &node || tween.done) continue;
    if (complete) {
      Finish(tween);
    } else {
      tween.done = true;
    }
  }
}

void TweenManager::CompleteAll() {
  // A callback may start tweens of its own: those are left to run.
  const std::size_t running = tweens_.size();
  // The second condition covers a callback that clears the list, leaving fewer tweens than were
  // counted.
  for (std::size_t i = 0; i < running && i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.done && !tween.owner.expired()) Finish(tween);
  }
}

void TweenManager::Clear() {
  // Update is indexing into the list and holds a reference to a tween, so its entries are just
  // marked here and left for its sweep.
  if (updating_) {
    for (auto& tween : tweens_) tween->done = true;
    return;
  }
  tweens_.clear();
}

std::size_t TweenManager::Count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done && !t->owner.expired(); }));
}

void TweenManager::Update() {
  // Tweens made by callbacks during this update start moving in the next.
  const std::size_t count = tweens_.size();
  updating_ = true;
  for (std::size_t i = 0; i < count; ++i) {
    // The reference stays valid if a callback adds tweens: the vector may reallocate, but the
    // tweens themselves are separate heap objects.
    Tween& tween = *tweens_[i];
    if (tween.done) continue;
    if (tween.owner.expired()) {
      tween.done = true;
      continue;
    }
    double dt = tween.unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
    if (tween.delay > 0.0) {
      // Time left over from the delay goes into the movement. With a 0.02 s delay and 1/60 s
      // frames, the first frame leaves about 0.0033 s to wait, and the second moves the tween by
      // the other 0.0133 s.
      const double used = std::min(tween.delay, dt);
      tween.delay -= used;
      dt -= used;
      if (tween.delay > 0.0) continue;
    }
    tween.elapsed += dt;
    // The same tolerance as timed waits: 30 steps of 1/60 s finish a 0.5 s tween.
    if (tween.duration <= 0.0 || tween.elapsed + 1e-9 >= tween.duration) {
      // A zero duration ends here as well, before the division below.
      Finish(tween);
      continue;
    }
    const float progress = Evaluate(tween.ease, static_cast<float>(tween.elapsed / tween.duration));
    // A tween whose setter throws is dropped without its completion callback, so it doesn't fail
    // again on the next frame.
    if (!Guarded("a tween", [&] { tween.apply(progress); })) tween.done = true;
  }
  updating_ = false;
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

}  // namespace platform
