#pragma once

#include "backends/render/FontLibrary.h"
#include "backends/render/PixelCanvas.h"
#include "platform/scene/Sprite.h"

namespace backends {

// Paints a vector sprite into pixels at exactly the size it will be shown, anti-aliased, so it
// is crisp at every window size. The sprite box is stretched to width x height; radii and
// outline widths follow the smaller of the two scales.
class VectorRasterizer {
 public:
  // Without fonts, text shapes are left out.
  explicit VectorRasterizer(FontLibrary* fonts) : fonts_(fonts) {}

  platform::Bitmap Rasterize(const platform::VectorSprite& sprite, int width, int height) const;
  // Only the part (within the width x height picture) that will show: a picture much larger
  // than the screen costs no more than the screen.
  platform::Bitmap RasterizePart(const platform::VectorSprite& sprite, int width, int height, int partX, int partY,
                                 int partWidth, int partHeight) const;
  void Paint(const platform::VectorSprite& sprite, PixelCanvas& canvas) const;

 private:
  // Sprite units to canvas pixels: scaled, then shifted by the part's corner.
  struct Scale {
    float x;
    float y;
    float dx = 0.0f;
    float dy = 0.0f;
    float Min() const { return x < y ? x : y; }
  };
  void Paint(const platform::VectorSprite& sprite, Scale k, PixelCanvas& canvas) const;
  void PaintShape(const platform::RoundedRectShape& s, Scale k, PixelCanvas& canvas) const;
  void PaintShape(const platform::EllipseShape& s, Scale k, PixelCanvas& canvas) const;
  void PaintShape(const platform::PolygonShape& s, Scale k, PixelCanvas& canvas) const;
  void PaintShape(const platform::TextShape& s, Scale k, PixelCanvas& canvas) const;
  // The fill (or gradient between top and bottom pixel rows), then the outline.
  void PaintWith(const platform::ShapePaint& paint, const Mask& fill, const Mask& outline, float top,
                 float bottom, PixelCanvas& canvas) const;

  FontLibrary* fonts_;
};

}  // namespace backends
