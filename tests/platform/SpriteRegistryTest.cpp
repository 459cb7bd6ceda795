/*
 * Pins down how a SpriteRegistry treats its names: registering a taken name replaces the content
 * in place under a higher revision, a bitmap of the wrong length is refused, and an absent name
 * gives null from Find but an exception from Get.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/SpriteRegistry.h"

namespace platform {
namespace {

TEST(SpriteRegistryTest, ReRegisteringReplacesTheSpriteAndRaisesItsRevision) {
  SpriteRegistry sprites;
  VectorSprite face;
  face.size = {100, 140};
  face.Add(RoundedRectShape{{0, 0, 100, 140}, 8, {Color::White(), std::nullopt, Color::Black(), 1}});
  const Sprite& first = sprites.Register("card_1", face);
  // Copied now, because first and second turn out to be one object, whose revision the next
  // Register changes.
  const auto revision = first.revision;
  EXPECT_FLOAT_EQ(first.Aspect(), 100.0f / 140.0f);
  face.Add(EllipseShape{{50, 70}, {10, 10}, {Color::Black(), std::nullopt, std::nullopt, 0}});
  const Sprite& second = sprites.Register("card_1", face);
  EXPECT_EQ(&first, &second);  // same address: renderers may keep pointers
  EXPECT_GT(second.revision, revision);
  EXPECT_EQ(second.Vector()->shapes.size(), 2u);
  EXPECT_EQ(sprites.Count(), 1u);
}

TEST(SpriteRegistryTest, BitmapsMustMatchTheirSize) {
  SpriteRegistry sprites;
  // At four bytes per pixel a 2 by 2 bitmap needs 16 bytes, so 15 is one short.
  EXPECT_THROW(sprites.Register("bad", Bitmap{2, 2, std::vector<std::uint8_t>(15)}), std::invalid_argument);
  const Sprite& ok = sprites.Register("ok", Bitmap{2, 1, std::vector<std::uint8_t>(8)});
  EXPECT_FLOAT_EQ(ok.Aspect(), 2.0f);
}

TEST(SpriteRegistryTest, GetNamesAMissingSprite) {
  SpriteRegistry sprites;
  EXPECT_EQ(sprites.Find("back_red"), nullptr);
  try {
    sprites.Get("back_red");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("back_red"), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
