/*
 * Composes pictures as SVG text: a fan of three registered card faces, and an icon that sets this
 * fan on a felt square. Each drawing's markup is copied into the next inside a scaled group, then
 * wrapped as a sprite with its own view box. A face that cannot be used leaves both pictures
 * without a result.
 */
#include "storage/art/FaceFanArt.h"

#include <sstream>

namespace storage::art {
namespace {

constexpr float kFaceWidth = 250.0f;
constexpr float kFaceHeight = 350.0f;
// Holds the outermost shadows: the right one ends at 160 + 6 + 250 = 416, the lowest at 30 + 8 +
// 350 = 388.
constexpr float kFanWidth = 420.0f;
constexpr float kFanHeight = 392.0f;

// The document inside a box of the picture, stretched from its view box.
void Place(std::ostringstream& out, const platform::SvgDocument& svg, platform::Rect box) {
  // SVG applies the list from right to left: the view box's corner moves to the origin, is scaled,
  // then moves to the box. The view box must have a non-zero width and height.
  out << "<g transform=\"translate(" << box.x << ' ' << box.y << ") scale(" << box.width / svg.viewBox.width << ' '
      << box.height / svg.viewBox.height << ") translate(" << -svg.viewBox.x << ' ' << -svg.viewBox.y << ")\">"
      << svg.content << "</g>";
}

platform::VectorSprite Sprite(std::string content, float width, float height) {
  auto svg = std::make_shared<platform::SvgDocument>();
  svg->viewBox = {0, 0, width, height};
  svg->content = std::move(content);
  platform::VectorSprite sprite;
  sprite.size = {width, height};
  sprite.svg = std::move(svg);
  return sprite;
}

}  // namespace

std::optional<platform::VectorSprite> FaceSetPreview(const platform::SpriteRegistry& sprites, const CardFaceGroup& g) {
  // Painted in this order, so the king of hearts lies on top, over the ten of diamonds and the ace
  // of spades.
  const struct {
    int suit;
    int rank0;
    float x;
    float y;
  } cards[] = {{3, 0, 10, 30}, {0, 9, 85, 15}, {1, 12, 160, 0}};
  std::ostringstream out;
  for (const auto& c : cards) {
    const platform::Sprite* face = sprites.Find(g.FaceSprite(c.suit, c.rank0));
    const platform::VectorSprite* vector = face ? face->Vector() : nullptr;
    // One unusable face gives up the whole fan rather than leaving a gap in it.
    if (!vector || !vector->svg) return std::nullopt;
    // A soft shadow under each card keeps the fan readable on any screen colour.
    out << "<rect x=\"" << c.x + 6 << "\" y=\"" << c.y + 8 << "\" width=\"" << kFaceWidth << "\" height=\""
        << kFaceHeight << "\" rx=\"22\" fill=\"#000000\" fill-opacity=\"0.18\"/>";
    Place(out, *vector->svg, {c.x, c.y, kFaceWidth, kFaceHeight});
  }
  return Sprite(out.str(), kFanWidth, kFanHeight);
}

std::optional<platform::VectorSprite> AppIcon(const platform::SpriteRegistry& sprites, const CardFaceGroup& g) {
  const auto fan = FaceSetPreview(sprites, g);
  if (!fan) return std::nullopt;
  constexpr float kSide = 512.0f;
  // Icon themes keep a small margin; the felt square fills the rest with soft corners.
  constexpr float kMargin = 16.0f;
  constexpr float kInner = kSide - 2 * kMargin;
  std::ostringstream out;
  // The outline is inset by 3, half its stroke, so its outer edge meets the felt's; its radius
  // shrinks likewise from 88 to 85.
  out << "<defs><linearGradient id=\"icon_felt\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      << "<stop offset=\"0\" stop-color=\"#35a063\"/><stop offset=\"1\" stop-color=\"#0f4a2b\"/></linearGradient></defs>"
      << "<rect x=\"" << kMargin << "\" y=\"" << kMargin << "\" width=\"" << kInner << "\" height=\"" << kInner
      << "\" rx=\"88\" fill=\"url(#icon_felt)\"/>"
      << "<rect x=\"" << kMargin + 3 << "\" y=\"" << kMargin + 3 << "\" width=\"" << kInner - 6 << "\" height=\""
      << kInner - 6 << "\" rx=\"85\" fill=\"none\" stroke=\"#000000\" stroke-opacity=\"0.25\" stroke-width=\"6\"/>";
  // The fan fills most of the square, centred, at its own aspect.
  const float width = kInner * 0.86f;
  // 480 * 0.86 gives a width of 412.8 and so a height of 385.28, placed at 49.6, 63.36.
  const float height = width * kFanHeight / kFanWidth;
  Place(out, *fan->svg, {(kSide - width) / 2, (kSide - height) / 2, width, height});
  return Sprite(out.str(), kSide, kSide);
}

}  // namespace storage::art
