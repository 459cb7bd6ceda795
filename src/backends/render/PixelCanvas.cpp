/*
 * Accumulates translucent colour in a premultiplied float buffer and turns it back into straight
 * colour on the way out. Blend does the writing, and Paint reaches it through PaintRows for the
 * covered pixels of a mask. At and ToBitmap divide by alpha again when reading.
 */
#include "backends/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace backends {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0.0f) {}

void PixelCanvas::Blend(int x, int y, platform::Color color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float keep = 1.0f - a;
  p[0] = color.r * a + p[0] * keep;
  p[1] = color.g * a + p[1] * keep;
  p[2] = color.b * a + p[2] * keep;
  // Half-covered opaque white on an empty pixel stores 0.5 in all four channels; a second such
  // layer gives 0.5 + 0.5 * 0.5 = 0.75.
  p[3] = a + p[3] * keep;
}

void PixelCanvas::Paint(const Mask& mask, platform::Color color) {
  PaintRows(mask, [&](int) { return color; });
}

// Unlike Blend, this does no clipping, so x and y must lie inside the canvas.
platform::Color PixelCanvas::At(int x, int y) const {
  const float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  if (p[3] <= 0.0f) return platform::Color::Clear();
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

platform::Bitmap PixelCanvas::ToBitmap() const {
  platform::Bitmap out;
  out.width = width_;
  out.height = height_;
  out.rgba.resize(pixels_.size());
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    const float a = pixels_[i + 3];
    const float unmul = a > 0.0f ? 1.0f / a : 0.0f;
    out.rgba[i] = byte(pixels_[i] * unmul);
    out.rgba[i + 1] = byte(pixels_[i + 1] * unmul);
    out.rgba[i + 2] = byte(pixels_[i + 2] * unmul);
    out.rgba[i + 3] = byte(a);
  }
  return out;
}

}  // namespace backends
