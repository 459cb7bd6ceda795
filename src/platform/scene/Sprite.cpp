/*
 * Works out a sprite's width over height from whichever content it holds, answering 1 for zero
 * height.
 */
#include "platform/scene/Sprite.h"

namespace platform {

float Sprite::Aspect() const {
  if (const auto* vector = Vector()) return vector->size.y != 0.0f ? vector->size.x / vector->size.y : 1.0f;
  const auto* bitmap = Pixels();
  return bitmap->height != 0 ? static_cast<float>(bitmap->width) / static_cast<float>(bitmap->height) : 1.0f;
}

}  // namespace platform
