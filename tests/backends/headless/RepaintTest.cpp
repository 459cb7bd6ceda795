/*
 * Checks the renderer's NeedsDraw answer around scene changes, with Draw as the step that brings
 * the picture up to date. The fixture builds an image, a text and a rect and draws them once, so
 * the tests start with nothing left to paint. They then change the scene, run frames or animate a
 * node, ask NeedsDraw, and draw again before the next question.
 */
#include "SceneFixture.h"

#include "platform/scene/SpriteRegistry.h"

namespace backends::testing {
namespace {

// The renderer tells the window host whether a frame would paint anything new; a frame that
// changes nothing on screen must not be painted again, and every visible change must be.
class RepaintTest : public SceneFixture {
 protected:
  RepaintTest() {
    platform::VectorSprite square;
    square.size = {1, 1};
    square.Add(platform::RoundedRectShape{{0, 0, 1, 1}, 0.0f, {platform::Color{0, 0, 1, 1}, {}, {}, 0.0f}});
    world.Sprites().Register("square", square);
    card = &AddNode("Card", {0, 0}, {200, 300});
    image = card->AddComponent<platform::Image>("square");
    label = AddNode("Label", {0, 500}, {600, 100}).AddComponent<platform::Text>("Moves 0");
    rect = AddNode("Panel", {0, -500}, {600, 100}).AddComponent<platform::RoundedRect>(platform::Color{1, 0, 0, 1});
    // Must come after the nodes are added: otherwise they would still count as unpainted, and the
    // unchanged scene would ask for a paint.
    renderer().Draw(world);
  }
  Renderer& renderer() { return host.GetRenderer(); }

  platform::Node* card = nullptr;
  platform::Image* image = nullptr;
  platform::Text* label = nullptr;
  platform::RoundedRect* rect = nullptr;
};

TEST_F(RepaintTest, AnUnchangedSceneNeedsNoPaintAfterFramesRun) {
  // No tween is running, so two seconds of passing time alone must not call for a paint.
  world.Advance(2.0);
  EXPECT_FALSE(renderer().NeedsDraw(world));
}

TEST_F(RepaintTest, EveryVisibleChangeNeedsAPaint) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in order on one scene and their changes add up, so each must still be visible
  // after the ones before it. The rect's colour, for example, has to change before the rect is
  // switched off.
  const Case cases[] = {
      {"a moved node", [&] { card->SetLocalPosition(10, 0); }},
      {"a resized node", [&] { card->SetSize({220, 300}); }},
      {"a node scaled", [&] { card->SetLocalScale(1.1f); }},
      {"a node coloured", [&] { card->SetColor({1, 1, 1, 0.5f}); }},
      {"the sprite redrawn under the same name",
       [&] {
         platform::VectorSprite again;
         again.size = {1, 1};
         world.Sprites().Register("square", again);
       }},
      {"another sprite", [&] { image->SetSprite("other"); }},
      {"a text changed", [&] { label->SetString("Moves 1"); }},
      {"a text's size", [&] { label->SetFontSize(50); }},
      {"a text made bold", [&] { label->SetBold(true); }},
      {"a rect's corners", [&] { rect->SetRadius(12); }},
      {"a rect's outline", [&] { rect->SetOutline(platform::RoundedRect::Outline{}); }},
      {"a drawable's own colour", [&] { rect->SetColor({0, 1, 0, 1}); }},
      {"a drawable switched off", [&] { rect->SetEnabled(false); }},
      {"a new node", [&] { AddNode("New", {300, 0}, {10, 10}).AddComponent<platform::RoundedRect>(); }},
      // Last: what a hidden node would show no longer matters.
      {"a node hidden", [&] { card->SetActive(false); }},
  };
  for (const auto& c : cases) {
    // Stops the test if a change is already pending, because the check after this case's own
    // change would then pass whatever that change did.
    ASSERT_FALSE(renderer().NeedsDraw(world)) << "before " << c.what;
    c.change();
    EXPECT_TRUE(renderer().NeedsDraw(world)) << c.what;
    // Paints the change, so that the next case starts with nothing pending.
    renderer().Draw(world);
  }
}

TEST_F(RepaintTest, ARunningTweenNeedsAPaintEachFrameUntilItEnds) {
  // Ten frames of 1/60 s take about 0.17 s, so the whole loop falls within the 0.5 s move and the
  // card shifts in every frame.
  world.Tweens().Move(*card, {300.0f, 0.0f, 0.0f}, 0.5);
  for (int frame = 0; frame < 10; ++frame) {
    world.RunFrame(1.0 / 60);
    EXPECT_TRUE(renderer().NeedsDraw(world)) << "frame " << frame;
    renderer().Draw(world);
  }
  // Brings the clock to about 1.17 s, well past the tween's end. The draw then paints the final
  // position, and the frame after it must find nothing new.
  world.Advance(1.0);
  renderer().Draw(world);
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(renderer().NeedsDraw(world));
}

TEST_F(RepaintTest, AStretchedStandInIsRepaintedAtItsOwnSizeNextFrame) {
  // Set after the fixture's draw, which has already dealt with the card's image, so the budget is
  // left for the nodes added below.
  renderer().SetRasterBudget(1);
  // Three new sizes of one sprite, one rasterization a frame: two stand in stretched.
  for (int i = 0; i < 3; ++i) {
    AddNode("Extra" + std::to_string(i), {-400.0f + 100.0f * i, 300}, {50.0f + i, 60})
        .AddComponent<platform::Image>("square");
  }
  ASSERT_TRUE(renderer().NeedsDraw(world));
  renderer().Draw(world);
  EXPECT_TRUE(renderer().NeedsDraw(world)) << "the scene is unchanged, but its picture isn't final";
}

}  // namespace
}  // namespace backends::testing
