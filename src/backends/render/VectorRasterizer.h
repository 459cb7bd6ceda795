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
  void Paint(const platform::VectorSprite& sprite, PixelCanvas& canvas) const;

 private:
  struct Scale {
    float x;
    float y;
    float Min() const { return x < y ? x : y; }
  };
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
