#pragma once

#include <optional>

#include "platform/scene/SpriteRegistry.h"
#include "storage/CardFaceGroup.h"

namespace storage::art {

// A preview of a face set for the settings screen, 420 x 392: three of its faces fanned out, the
// king on top to show the set's courts. Drawn from the faces' own SVG documents (registered under
// their face names); nothing when one of them is missing.
std::optional<platform::VectorSprite> FaceSetPreview(const platform::SpriteRegistry& sprites, const CardFaceGroup& group);

// The application's icon (desktop entry, notifications), 512 x 512: the set's fan on a rounded
// square of table felt.
std::optional<platform::VectorSprite> AppIcon(const platform::SpriteRegistry& sprites, const CardFaceGroup& group);

}  // namespace storage::art
