#pragma once

#include <functional>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace ui {

// Slides the HUD's bottom panel (the node it is on) between its opened place and its closed one,
// where only its handle still shows, at twice the screen's extent per second along the way: a
// full slide takes at most half a second. Portrait panels slide down, the landscape strip aside.
class HideBottomPanelAnim : public platform::Behaviour {
 public:
  static constexpr double kPlaceDelay = 0.02;

  HideBottomPanelAnim(platform::Vec2 opened, platform::Vec2 closed) : openedAnchor(opened), closedAnchor(closed) {}

  // Opening first lets the table re-apply its appearance (onOpening). A panel in sight slides, one
  // out of sight is put in its place at once.
  void ShowPanel(bool open);
  bool Shown() const { return is_open; }

  void Start() override;
  void Update() override;

  platform::Vec2 openedAnchor;
  platform::Vec2 closedAnchor;
  bool anim = false;
  bool is_open = true;
  std::function<void()> onOpening;

 private:
  void PlaceOnAnchor();
};

}  // namespace ui
