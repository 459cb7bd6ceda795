/*
 * Checks the loading screen's tips, turning image, progress bar and layout. LoadingScreen::Build
 * puts the screen under a world's root, and the tests then advance the world or set progress and
 * read the result from the screen or its nodes. The tip is the one part that comes from outside:
 * VekoGameManager draws it from the shared random generator and hands it to the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Random.h"
#include "platform/world/World.h"
#include "shell/LoadingScreen.h"
#include "shell/VekoGameManager.h"

namespace shell {
namespace {

TEST(LoadingScreen, TheNineTipsInOrder) {
  const auto& tips = VekoGameManager::kTips;
  ASSERT_EQ(tips.size(), 9u);
  EXPECT_EQ(tips.front(), "Start with the Aces!");
  // The leading space belongs to the tip's text, and the comparison is exact.
  EXPECT_EQ(tips[7], " Clear out tableau columns if possible");
  EXPECT_EQ(tips.back(), "Have a great day!");
}

TEST(LoadingScreen, ShowsOneOfTheTipsDrawnBySeedAndTheVersion) {
  std::set<std::string> shown;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random random(seed);
    // The shared generator points at a local of this loop pass, so it is set before the manager
    // can draw and cleared before the local goes away.
    platform::Random::SetShared(&random);
    platform::World world;
    LoadingScreen& screen = LoadingScreen::Build(world.Root(), world);
    platform::Node* app = world.Root().CreateChild("__app");
    // The node stays inactive until the screen and version are assigned, so the manager has both
    // when it starts.
    app->SetActive(false);
    auto* manager = app->AddComponent<VekoGameManager>(VekoGameManager::Services{});
    manager->loadingScreen = &screen;
    manager->CurrentVersion = "1.4";
    app->SetActive(true);
    world.RunFrame(1.0 / 60.0);
    EXPECT_NE(std::find(VekoGameManager::kTips.begin(), VekoGameManager::kTips.end(), screen.Tip()),
              VekoGameManager::kTips.end());
    shown.insert(screen.Tip());
    platform::Random::SetShared(nullptr);
  }
  // A draw that ignored the seed would leave one tip in the set; forty seeds must reach at least
  // six of the nine.
  EXPECT_GT(shown.size(), 5u);
}

TEST(LoadingScreen, TheImageTurnsFiftyDegreesASecondClockwise) {
  platform::World world;
  LoadingScreen& screen = LoadingScreen::Build(world.Root(), world);
  world.Advance(1.0);
  // Clockwise is negative: one second gives -50 degrees, and 1.5 seconds in total gives -75.
  EXPECT_NEAR(screen.Rotation(), -50.0f, 0.5f);
  world.Advance(0.5);
  EXPECT_NEAR(screen.Rotation(), -75.0f, 0.5f);
}

TEST(LoadingScreen, TheBarFillsByStageOnceTheMainSceneLoads) {
  platform::World world;
  LoadingScreen& screen = LoadingScreen::Build(world.Root(), world);
  screen.SetProgress(std::nullopt);
  EXPECT_FLOAT_EQ(screen.FilledWidth(), 0.0f);
  screen.SetProgress(9.0f / 13.0f);
  // The full width is read from the bar's node, so the check doesn't depend on a fixed layout
  // size.
  const float full = world.Root().FindDescendant("Bar")->Size().x;
  EXPECT_FLOAT_EQ(screen.FilledWidth(), full * 9.0f / 13.0f);
  // Progress above 1 is held at the full width.
  screen.SetProgress(2.0f);
  EXPECT_FLOAT_EQ(screen.FilledWidth(), full);
}

// The window may turn while the game loads: the screen is laid out again for the new canvas,
// every part inside it and the bar as full as it was.
TEST(LoadingScreen, ATurnOfTheWindowLaysTheScreenOutForTheNewShape) {
  platform::World world;
  world.SetScreenSize(1080, 1920);
  LoadingScreen& screen = LoadingScreen::Build(world.Root(), world);
  screen.SetProgress(0.5f);
  // This frame settles the portrait layout, so the next size change is a real turn and not the
  // first layout.
  world.RunFrame(1.0 / 60.0);
  world.SetScreenSize(1920, 1080);
  world.RunFrame(1.0 / 60.0);
  const platform::Vec2 canvas = world.CanvasSize();
  ASSERT_GT(canvas.x, canvas.y);
  const platform::Node* root = world.Root().FindChild("LoadingScreen");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Size(), canvas);
  for (const char* part : {"Spinner", "LoadingText", "Bar", "Tip", "Version"}) {
    const platform::Rect r = root->FindDescendant(part)->WorldRect();
    // World coordinates have their origin at the canvas centre, so the edges lie at plus and minus
    // half its size.
    EXPECT_TRUE(r.Left() >= -canvas.x / 2 && r.Right() <= canvas.x / 2 && r.Bottom() >= -canvas.y / 2 &&
                r.Top() <= canvas.y / 2)
        << part;
  }
  // Progress isn't set again after the turn; the 0.5 must carry over to the bar's new width.
  EXPECT_FLOAT_EQ(screen.FilledWidth(), root->FindDescendant("Bar")->Size().x * 0.5f);
}

}  // namespace
}  // namespace shell
