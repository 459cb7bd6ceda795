#include "storage/art/AppIconArt.h"

#include "storage/art/CardFaceArt.h"
#include "storage/art/Shapes.h"

namespace storage::art {

VectorSprite AppIcon(const platform::SpriteRegistry& sprites, const CardFaceGroup& group) {
  constexpr float kSide = 512.0f;
  VectorSprite icon;
  icon.size = {kSide, kSide};
  // Icon themes keep a small margin; the felt square fills the rest with soft corners.
  constexpr float kMargin = 16.0f;
  const float side = kSide - 2 * kMargin;
  AddRoundedRect(icon, {kMargin, kMargin, side, side}, 88, Gradient(Color::FromHex(0x35a063), Color::FromHex(0x0f4a2b)));
  AddRoundedRect(icon, {kMargin, kMargin, side, side}, 88, Outline(Color::Black().WithAlpha(0.25f), 6));

  const VectorSprite fan = FaceSetPreview(sprites, group);
  // The fan fills most of the square, centred, at its own aspect.
  const float width = side * 0.86f;
  const float height = width * fan.size.y / fan.size.x;
  AppendMapped(icon, fan, {(kSide - width) / 2, (kSide - height) / 2, width, height});
  return icon;
}

}  // namespace storage::art
