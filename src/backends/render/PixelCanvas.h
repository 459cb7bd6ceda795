#pragma once

#include <cstdint>
#include <vector>

#include "backends/render/Coverage.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Sprite.h"

namespace backends {

// An RGBA picture being painted, kept premultiplied in floats so stacked translucent shapes
// blend without rounding drift; handed out as straight 8-bit RGBA at the end.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Source-over of a straight colour at this coverage.
  void Blend(int x, int y, platform::Color color, float coverage);
  // Every covered pixel of the mask in one colour, or in a colour per pixel row.
  void Paint(const Mask& mask, platform::Color color);
  template <typename RowColor>
  void PaintRows(const Mask& mask, RowColor&& colorOfRow) {
    for (int y = 0; y < mask.height; ++y) {
      const platform::Color color = colorOfRow(mask.y0 + y);
      for (int x = 0; x < mask.width; ++x) {
        const float c = mask.coverage[static_cast<std::size_t>(y * mask.width + x)];
        if (c > 0.0f) Blend(mask.x0 + x, mask.y0 + y, color, c);
      }
    }
  }

  platform::Color At(int x, int y) const;
  platform::Bitmap ToBitmap() const;

 private:
  int width_;
  int height_;
  std::vector<float> pixels_;  // premultiplied r, g, b, a
};

}  // namespace backends
