#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"
#include "platform/world/Easing.h"
#include "platform/world/Time.h"

namespace platform {

class Node;
class TweenManager;

using TweenId = std::uint64_t;

// A link to a running tween; stays safe to use after the tween ended (calls do nothing then).
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

  TweenId Id() const { return id_; }
  bool IsActive() const;
  // Runs once when the tween reaches its end (not when it is killed without completing).
  TweenHandle& OnComplete(std::function<void()> callback);
  // Waits this long (scaled, or unscaled per SetUnscaled) before it starts moving.
  TweenHandle& SetDelay(double seconds);
  // Runs on unscaled time, so a time scale of 0 doesn't hold it.
  TweenHandle& SetUnscaled(bool unscaled = true);
  // Stops it where it is; with complete, jumps to the end value and runs the callback first.
  void Kill(bool complete = false);

 private:
  TweenManager* manager_ = nullptr;
  TweenId id_ = 0;
};

// Moves, scales and fades of nodes over time, driven by the world's frame loop. The start value
// is read when the tween is made. A tween dies with its node (without its callback).
class TweenManager {
 public:
  explicit TweenManager(const Time& time);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  TweenHandle Move(Node& node, Vec3 to, double duration, Ease ease = Ease::OutQuad);
  TweenHandle Scale(Node& node, Vec2 to, double duration, Ease ease = Ease::OutQuad);
  TweenHandle Fade(Node& node, float alpha, double duration, Ease ease = Ease::Linear);
  // Any float, through a setter; it lives as long as owner does.
  TweenHandle Value(const Lifetime& owner, float from, float to, double duration, Ease ease,
                    std::function<void(float)> setter);

  // Kills every tween of this node (with complete: finishing each first).
  void KillAll(const Node& node, bool complete = false);
  void Clear();
  // Finishes every running tween at its end value, callbacks included (nothing is left half-way).
  void CompleteAll();
  std::size_t Count() const;

  // One frame: advances every tween by the frame's delta time.
  void Update();

  // For TweenHandle.
  bool IsActive(TweenId id) const;
  void SetOnComplete(TweenId id, std::function<void()> callback);
  void SetDelay(TweenId id, double seconds);
  void SetUnscaled(TweenId id, bool unscaled);
  void Kill(TweenId id, bool complete);

 private:
  struct Tween;
  Tween* FindTween(TweenId id) const;
  TweenHandle Add(std::unique_ptr<Tween> tween);
  void Finish(Tween& tween);

  const Time& time_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
  bool updating_ = false;
};

}  // namespace platform
