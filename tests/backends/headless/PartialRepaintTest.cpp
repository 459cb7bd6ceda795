/*
 * Checks that repainting only the changed parts of a frame gives the same picture as repainting it
 * all. The FrameDamage tests work on plain rectangles: Painted stores the last frame's items,
 * Compare returns the areas to repaint, and Merge limits how many there are. KeptFrameTest then
 * draws one shared scene through three hosts, two of them repainting in part and one in full, and
 * compares their pixels after each change. The changes build on one another, since a partial
 * repaint depends on the frame before it.
 */
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "backends/render/FrameDamage.h"
#include "platform/scene/SpriteRegistry.h"

namespace backends::testing {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b) == SDL_TRUE; }

// Which pixels a frame repaints, from its items against the last frame's.
TEST(FrameDamageTest, RepaintsWhereAnItemWasAndIsAndNothingElse) {
  const SDL_Rect screen{0, 0, 1000, 1000};
  int a = 0;
  int b = 0;
  int c = 0;
  // An item is a key, a number for its look and its rectangle. The addresses of a, b and c serve
  // only as distinct keys. This item and the next overlap between 40 and 60 on both axes, which
  // makes their order matter in the swap case.
  const FrameDamage::Item first{&a, 1, {10, 10, 50, 50}};
  const FrameDamage::Item second{&b, 2, {40, 40, 50, 50}};
  const FrameDamage::Item far{&c, 3, {800, 800, 40, 40}};
  struct Case {
    const char* what;
    std::vector<FrameDamage::Item> next;
    std::vector<SDL_Rect> repainted;
  };
  // Each case starts from the same painted frame: first, second, far. In the last one the item at
  // 980 is 40 wide on a screen of 1000, so only 20 x 20 of it is expected.
  const Case cases[] = {
      {"nothing changed", {first, second, far}, {}},
      {"an item moved: where it was and where it is", {{&a, 1, {100, 10, 50, 50}}, second, far},
       {{10, 10, 50, 50}, {100, 10, 50, 50}}},
      {"an item's look changed in place", {first, {&b, 9, {40, 40, 50, 50}}, far}, {{40, 40, 50, 50}}},
      {"an item went", {first, far}, {{40, 40, 50, 50}}},
      {"an item came", {first, second, far, {&a + 1, 4, {500, 500, 10, 10}}}, {{500, 500, 10, 10}}},
      {"two items swapped their order", {second, first, far}, {{10, 10, 50, 50}}},
      {"an item partly off the screen", {first, second, {&c, 3, {980, 980, 40, 40}}},
       {{800, 800, 40, 40}, {980, 980, 20, 20}}},
  };
  for (const auto& k : cases) {
    FrameDamage damage;
    damage.Painted({first, second, far});
    const std::vector<SDL_Rect> got = damage.Compare(k.next, screen);
    // Rects are merged when they touch, so compare the covered area and each expected rect.
    std::vector<bool> covered(k.repainted.size(), false);
    for (std::size_t i = 0; i < k.repainted.size(); ++i) {
      // An expected rect counts as covered only if a single returned rect contains it whole: their
      // intersection must equal the expected rect.
      for (const auto& r : got) {
        SDL_Rect both;
        if (SDL_IntersectRect(&r, &k.repainted[i], &both) && Same(both, k.repainted[i])) covered[i] = true;
      }
      EXPECT_TRUE(covered[i]) << k.what << ": rect " << i << " not repainted";
    }
    long long expected = 0;
    long long area = 0;
    for (const auto& r : k.repainted) expected += static_cast<long long>(r.w) * r.h;
    for (const auto& r : got) area += static_cast<long long>(r.w) * r.h;
    // Merging may add some area, but not without limit. For the moved item 5000 pixels are
    // expected, so up to 9500 pass: one rect around both places, 140 x 50 = 7000, is fine, while
    // the whole screen is not.
    EXPECT_LE(area, expected + expected / 2 + 2000) << k.what << ": far more repainted than changed";
    if (k.repainted.empty()) {
      EXPECT_TRUE(got.empty()) << k.what;
    }
  }
}

TEST(FrameDamageTest, ManyScatteredChangesMergeIntoFewRects) {
  std::vector<SDL_Rect> rects;
  // The rects are 10 wide and start 100 apart, so none touch. Getting from 40 to 8 means joining
  // rects across gaps, and each original must still lie whole inside one result.
  for (int i = 0; i < 40; ++i) rects.push_back({i * 100, (i % 7) * 100, 10, 10});
  const auto merged = FrameDamage::Merge(rects, 8);
  ASSERT_LE(merged.size(), 8u);
  for (const auto& r : rects) {
    bool inside = false;
    for (const auto& m : merged) {
      SDL_Rect both;
      inside |= SDL_IntersectRect(&r, &m, &both) && Same(both, r);
    }
    EXPECT_TRUE(inside) << r.x << "," << r.y;
  }
}

// A frame kept in the target (the software renderer) and one kept in a texture (as for a GPU
// renderer) paint the same pictures, frame after frame, as a whole repaint does.
class KeptFrameTest : public SceneFixture {
 protected:
  static constexpr int kW = 360;
  static constexpr int kH = 640;
  KeptFrameTest()
      : inTexture(world, kW, kH, Renderer::Keeping::Texture), whole(world, kW, kH, Renderer::Keeping::Target) {
    // All three hosts need the same size, because the pictures are compared pixel by pixel at the
    // same index.
    host.Resize(kW, kH);
    for (HeadlessHost* h : {&host, &inTexture, &whole}) h->GetRenderer().SetClearColor({0.1f, 0.3f, 0.2f, 1.0f});
    platform::VectorSprite face;
    face.size = {10, 14};
    face.Add(platform::RoundedRectShape{{0, 0, 10, 14}, 1.0f, {platform::Color{1, 1, 1, 1}, {}, {}, 0.0f}});
    face.Add(platform::EllipseShape{{5, 7}, {3, 3}, {platform::Color{0.8f, 0.1f, 0.1f, 1}, {}, {}, 0.0f}});
    world.Sprites().Register("face", face);
    // Half transparent, so painting it again over its own old pixels without clearing them first
    // would show as a darker panel.
    AddNode("Panel", {0, 300}, {1200, 300}).AddComponent<platform::RoundedRect>(platform::Color{0, 0, 0, 0.4f}, 30.0f);
    label = AddNode("Label", {0, 300}, {1000, 200}).AddComponent<platform::Text>("Moves 0");
    for (int i = 0; i < 3; ++i) {
      // The cards are 300 x 420 and only 150 and 80 apart, so they overlap, and a change to one
      // exposes or covers parts of the others.
      platform::Node& card = AddNode("Card", {-300.0f + 150.0f * i, -100.0f - 80.0f * i}, {300, 420});
      card.AddComponent<platform::Image>("face");
      cards.push_back(&card);
    }
  }

  void ExpectSamePictures(const char* when) {
    host.Render();
    inTexture.Render();
    // Drops what this host has kept, so its next Render paints everything and can serve as the
    // reference for the other two.
    whole.GetRenderer().Invalidate();
    whole.Render();
    const auto direct = host.Pixels();
    const auto texture = inTexture.Pixels();
    const auto all = whole.Pixels();
    int differing = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Compares the lowest three bytes of each pixel and leaves out the top one. A difference of
      // up to 2 per channel is accepted, and the break counts a pixel once however many channels
      // differ.
      for (int shift = 0; shift < 24; shift += 8) {
        const auto channel = [&](std::uint32_t p) { return static_cast<int>((p >> shift) & 0xffu); };
        if (std::abs(channel(direct[i]) - channel(all[i])) > 2 || std::abs(channel(texture[i]) - channel(all[i])) > 2) {
          ++differing;
          break;
        }
      }
    }
    EXPECT_EQ(differing, 0) << when;
  }

  HeadlessHost inTexture;
  HeadlessHost whole;
  platform::Text* label = nullptr;
  std::vector<platform::Node*> cards;
};

TEST_F(KeptFrameTest, PartialFramesInTheTargetAndInATextureMatchAWholeRepaint) {
  ExpectSamePictures("the first frame");
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"a card dragged over the others", [&] { cards[0]->SetLocalPosition(100, -150); }},
      {"the card dragged on", [&] { cards[0]->SetLocalPosition(250, -250); }},
      {"the cards' order changed", [&] { cards[2]->SetAsFirstSibling(); }},
      {"a text changed", [&] { label->SetString("Moves 12345"); }},
      {"a card faded", [&] { cards[1]->SetColor({1, 1, 1, 0.5f}); }},
      {"a card gone", [&] { cards[1]->SetActive(false); }},
      {"a card turned", [&] { cards[2]->GetComponent<platform::Image>()->SetRotation(20.0f); }},
  };
  // The scene is not reset between steps, and each one is rendered before the next, so every
  // partial repaint starts from the picture the previous step left.
  for (const auto& [what, change] : steps) {
    change();
    ExpectSamePictures(what);
  }
}

}  // namespace
}  // namespace backends::testing
