#pragma once

#include <optional>

#include "platform/scene/Drawable.h"

namespace platform {

// A filled rectangle with rounded corners (radius 0: square corners) and an optional outline.
// The fill colour is the drawable colour.
class RoundedRect : public Drawable {
 public:
  struct Outline {
    Color color = Color::Black();
    float width = 1.0f;  // canvas units
  };

  RoundedRect() : Drawable(Kind::RoundedRect) {}
  explicit RoundedRect(Color fill, float radius = 0.0f) : Drawable(Kind::RoundedRect), radius_(radius) {
    SetColor(fill);
  }

  float Radius() const { return radius_; }
  void SetRadius(float radius) { SceneRevision::Set(radius_, radius); }
  const std::optional<Outline>& GetOutline() const { return outline_; }
  void SetOutline(std::optional<Outline> outline) {
    outline_ = outline;
    SceneRevision::Bump();
  }

 private:
  float radius_ = 0.0f;
  std::optional<Outline> outline_;
};

}  // namespace platform
