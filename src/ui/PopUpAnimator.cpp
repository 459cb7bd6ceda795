/*
 * Keeps a stack of windows and slides the last one in or out. Show pushes an entry and starts its
 * slide, CloseLastWindow starts the way out or turns a slide back, and Update advances the
 * progress, places the top window and destroys it once it is out. The flags and animationTime
 * describe that single slide, so whatever interrupts it has to settle it first.
 */
#include "ui/PopUpAnimator.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Node.h"

namespace ui {

using platform::Vec2;

Vec2 PopUpAnimator::StartPosition(Direction direction) {
  switch (direction) {
    case Direction::FromLeft: return {-2000.0f, 0.0f};
    case Direction::FromRight: return {2000.0f, 0.0f};
    case Direction::FromDown: return {0.0f, -2000.0f};
    case Direction::FromUp: return {0.0f, 2000.0f};
    case Direction::Central: break;
  }
  return {0.0f, 0.0f};
}

void PopUpAnimator::Show(platform::Node* obj, Direction direction, std::function<void()> callback) {
  if (isAnimating) {
    // A window still coming in is settled in its place and stays under the new one; one on its
    // way out goes now.
    if (isForvard && !window.empty()) {
      Place(window.back(), Vec2{0.0f, 0.0f});
    } else {
      DestroyLastWindow();
    }
    // A Central window sets none of the flags below, so a slide left running would go on to move
    // the new top window.
    isAnimating = false;
  }
  PopUpData data{obj, obj, obj->Watcher(), StartPosition(direction), std::move(callback)};
  Place(data, data.position);
  if (obj->Parent()) obj->SetSize(obj->Parent()->Size());
  window.push_back(std::move(data));
  ++windowsCount;
  if (direction != Direction::Central) {
    animationTime = 0.0f;
    isAnimating = true;
    isForvard = true;
  }
}

bool PopUpAnimator::CloseLastWindow() {
  if (window.empty()) return false;
  if (isAnimating && isForvard) {
    // The top window is still coming in: it turns back from where it is, and only it goes.
    animationTime = 1.0f - animationTime;
    // At progress 0.3 a window coming from 2000 stands at 1400; flipped to 0.7, the way out gives
    // 2000 * 0.7 = 1400, so it does not jump.
    isForvard = false;
    return window.back().backKey;
  }
  if (isAnimating) {
    // A second close while the top one slides out: that one goes now, the next one slides out.
    DestroyLastWindow();
    isAnimating = false;
  }
  if (window.empty()) return false;
  // Read before the entry can be destroyed below.
  const bool registered = window.back().backKey;
  if (window.back().position == Vec2{0.0f, 0.0f}) {
    DestroyLastWindow();
    return registered;
  }
  animationTime = 0.0f;
  isAnimating = true;
  isForvard = false;
  return registered;
}

// The entry leaves the stack before its callback runs, so a callback that opens or closes windows
// works on the stack without it.
void PopUpAnimator::DestroyLastWindow() {
  if (window.empty()) return;
  PopUpData data = std::move(window.back());
  window.pop_back();
  --windowsCount;
  if (!data.alive.expired()) data.obj->Destroy();
  if (data.callback) data.callback();
}

bool PopUpAnimator::IsPresentWindowInPopUp(const std::string& templateName) const {
  return std::any_of(window.begin(), window.end(), [&](const PopUpData& d) {
    return !d.alive.expired() && d.obj->Name() == templateName;
  });
}

const PopUpData* PopUpAnimator::Front() const {
  const bool leaving = isAnimating && !isForvard;
  // With two windows and the top one leaving, shown is 1 and the result is window[0]. The pointer
  // holds only until the stack changes.
  const std::size_t shown = window.size() - (leaving && !window.empty() ? 1 : 0);
  return shown == 0 ? nullptr : &window[shown - 1];
}

void PopUpAnimator::Update() {
  if (!isAnimating) return;
  animationTime += static_cast<float>(GetTime().deltaTime) * SPEED;
  if (animationTime > 1.0f) {
    animationTime = 1.0f;
    isAnimating = false;
  }
  if (window.empty()) {
    isAnimating = false;
    return;
  }
  const float t = std::clamp(animationTime, 0.0f, 1.0f);
  const PopUpData& top = window.back();
  if (isForvard) {
    Place(top, top.position + (Vec2{0.0f, 0.0f} - top.position) * t);
  } else {
    Place(top, top.position * t);
    // Destroying comes last because top refers into the vector and dangles afterwards.
    if (animationTime == 1.0f) DestroyLastWindow();
  }
}

void PopUpAnimator::Place(const PopUpData& data, Vec2 position) const {
  if (data.alive.expired()) return;
  data.rt->SetLocalPosition(position.x, position.y);
}

}  // namespace ui
