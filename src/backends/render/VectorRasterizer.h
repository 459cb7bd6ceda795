#pragma once

#include "platform/scene/Sprite.h"

namespace backends {

// Rasterizes a vector sprite at exactly the size it will be shown, anti-aliased, so it is crisp at
// every window size: an SVG sprite as it stands, a shape sprite as the SVG document its shapes
// make, both drawn by SDL_image's SVG loader. The sprite box is stretched to width x height.
// Safe to call from any thread.
class VectorRasterizer {
 public:
  platform::Bitmap Rasterize(const platform::VectorSprite& sprite, int width, int height) const;
  // Only the part (within the width x height picture) that will show: a picture much larger
  // than the screen costs no more than the screen.
  platform::Bitmap RasterizePart(const platform::VectorSprite& sprite, int width, int height, int partX, int partY,
                                 int partWidth, int partHeight) const;
};

}  // namespace backends
