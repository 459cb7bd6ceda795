#pragma once

#include <optional>
#include <string>

#include "platform/scene/Sprite.h"

namespace tools {

// The card back of that name (250 x 350), or nothing for a name without a drawing.
std::optional<platform::VectorSprite> CardBack(const std::string& name);

}  // namespace tools
