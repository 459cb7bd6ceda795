#pragma once

#include "platform/scene/SpriteRegistry.h"

namespace tools {

// Draws the win celebration's particle pictures under the names the game knows them by.
void RegisterCelebrationArt(platform::SpriteRegistry& sprites);

}  // namespace tools
