#pragma once

#include <optional>
#include <string>

#include "platform/scene/Sprite.h"

namespace tools {

// The table background of that name: landscape 1600 x 900, or portrait 900 x 1600 for a name
// ending in "_Portrait"; nothing for a name without a drawing.
std::optional<platform::VectorSprite> TableBackground(const std::string& name);

}  // namespace tools
