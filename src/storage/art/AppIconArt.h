#pragma once

#include "platform/scene/SpriteRegistry.h"
#include "storage/CardFaceGroup.h"

namespace storage::art {

// The application's icon (desktop entry, notifications): the face set's three-card fan on a
// rounded square of table felt, 512 x 512. The face set's sprites must be registered.
platform::VectorSprite AppIcon(const platform::SpriteRegistry& sprites, const CardFaceGroup& group);

}  // namespace storage::art
