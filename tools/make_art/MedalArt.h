#pragma once

#include "platform/scene/Sprite.h"

namespace tools {

// The medal of a level (0 none, 1 bronze, 2 silver, 3 gold) in a 200 x 240 box: a disc on a
// ribbon; the level without a medal is an empty outline.
platform::VectorSprite MedalPicture(int level);

}  // namespace tools
