#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace ui {

// Slides the HUD's bottom panel between its place and below the screen edge, where only its
// handle still shows.
class BottomPanelSlider : public platform::Component {
 public:
  static constexpr double kSlideSeconds = 0.3;

  BottomPanelSlider(platform::Vec2 shown, platform::Vec2 hidden) : shownPosition(shown), hiddenPosition(hidden) {}

  void Slide(bool show);
  bool Shown() const { return shown_; }

  platform::Vec2 shownPosition;
  platform::Vec2 hiddenPosition;

 private:
  bool shown_ = true;
};

}  // namespace ui
