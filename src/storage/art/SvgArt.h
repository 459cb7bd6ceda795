#pragma once

#include <optional>
#include <string>

#include "platform/scene/Sprite.h"

namespace storage::art {

// The SVG picture at that path below the assets folder, as a sprite the size of its view box;
// nothing (logged) when the file is missing, is not SVG, or has no usable view box.
std::optional<platform::VectorSprite> LoadSvgArt(const std::string& relativePath);

// The same from the document's text; `source` names it in the log.
std::optional<platform::VectorSprite> ParseSvgArt(const std::string& text, const std::string& source);

}  // namespace storage::art
