#pragma once

#include "platform/scene/Sprite.h"

namespace tools {

// A suit mark (0 diamonds, 1 hearts, 2 clubs, 3 spades) filling a 100 x 100 box, painted with a
// soft top-to-bottom shading of `color`.
platform::VectorSprite SuitPicture(int suit, platform::Color color);

// `color` a little lighter (amount 0..1 toward white) or darker (negative, toward black).
platform::Color Shade(platform::Color color, float amount);

}  // namespace tools
