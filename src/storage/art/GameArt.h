#pragma once

#include <string>
#include <vector>

#include "platform/scene/SpriteRegistry.h"
#include "storage/ImageSettings.h"

namespace storage::art {

// Draws every picture the image settings name into the registry: the face sets with their
// previews, the backs, the table backgrounds and the medals. Returns the names it had no
// drawing for (logged), empty when everything was drawn.
std::vector<std::string> RegisterGameArt(platform::SpriteRegistry& sprites, const ImageSettings& images);

}  // namespace storage::art
