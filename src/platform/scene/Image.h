#pragma once

#include <string>
#include <utility>

#include "platform/scene/Drawable.h"

namespace platform {

// Paints a registered sprite (see SpriteRegistry) over the node's rect, tinted by its colour.
class Image : public Drawable {
 public:
  explicit Image(std::string sprite = {}) : Drawable(Kind::Image), sprite_(std::move(sprite)) {}

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { SceneRevision::Set(sprite_, std::move(sprite)); }

  // Fit the sprite inside the rect at its own aspect ratio, centred, instead of stretching it.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { SceneRevision::Set(preserveAspect_, preserve); }

  // Turn about the rect's centre in degrees, counter-clockwise on the screen.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { SceneRevision::Set(rotation_, degrees); }

 private:
  std::string sprite_;
  bool preserveAspect_ = false;
  float rotation_ = 0.0f;
};

}  // namespace platform
