#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/SceneRevision.h"

namespace platform {

// A component that paints inside its node's rect. The renderer switches on Kind() and casts.
class Drawable : public Component {
 public:
  enum class Kind { Image, Text, RoundedRect };

  explicit Drawable(Kind kind) : kind_(kind) {}
  Kind GetKind() const { return kind_; }

  // The drawable's own colour (image tint, text colour, rect fill); the draw list multiplies it
  // by the node colours.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { SceneRevision::Set(color_, color); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { SceneRevision::Set(enabled_, enabled); }

  Drawable* AsDrawable() override { return this; }

 private:
  Kind kind_;
  Color color_ = Color::White();
  bool enabled_ = true;
};

}  // namespace platform
