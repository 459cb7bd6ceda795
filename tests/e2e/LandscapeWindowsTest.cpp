/*
 * Runs the same checks twice, once in a portrait and once in a landscape window, and compares node
 * positions and panel sizes in world units instead of pictures. The bool parameter picks the
 * screen size in SetUp, and the tests then read the stored flag to choose what they expect. A
 * window is opened by its gallery name through Show, found again by its template name through Top,
 * measured, and dismissed before the next one opens. The numbered deal belongs to the HUD and not
 * to the window stack, so it is reached by a separate path.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/driver/WindowGallery.h"
#include "platform/scene/Node.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"

namespace e2e {
namespace {

using game::WindowGallery;

// The end-of-game windows, the dialog, the numbered deal and the collection each have a layout
// of their own in a landscape window, made for the wide, short screen, where a portrait layout
// would be shrunk to fit its height.
class LandscapeWindowsTest : public GameFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    landscape = GetParam();
    // One pair of constants serves both orientations with its sides swapped. The size is set
    // before Open, so the table starts in the orientation under test and is not turned afterwards.
    screenWidth = landscape ? kSmallHeight : kSmallWidth;
    screenHeight = landscape ? kSmallWidth : kSmallHeight;
    Open(617);
  }

  // Finds the entry by exact name. A failed assertion here is recorded but ends only this helper,
  // so the calling test carries on.
  void Show(const std::string& name) {
    for (const auto& entry : WindowGallery::Entries()) {
      if (entry.name == name) {
        ASSERT_TRUE(entry.open(*app, *driver)) << name;
        return;
      }
    }
    FAIL() << "no gallery entry " << name;
  }

  // Null both when the stack has no holder and when no direct child of it bears the template's
  // name.
  platform::Node* Top(const std::string& templateName) const {
    return app->PopUps().holder ? app->PopUps().holder->FindChild(templateName) : nullptr;
  }
  platform::Node* NumberedDeal() const { return &app->Hud().numberedDealWindow->GetNode(); }

  static platform::Vec2 At(const platform::Node* node) { return node->WorldRect().Center(); }
  // The panel as the player sees it: its size on the canvas, after any shrinking to fit.
  static platform::Vec2 PanelSize(const platform::Node* window) {
    const platform::Rect r = window->FindDescendant("Panel")->WorldRect();
    return {r.width, r.height};
  }
  // Centres count as level when their heights differ by less than one unit, which absorbs
  // rounding, and a must lie to the left of b.
  static bool SideBySide(platform::Vec2 a, platform::Vec2 b) { return std::abs(a.y - b.y) < 1.0f && a.x < b.x; }
  // World y grows upwards, so the greater y is the upper node. Columns are not compared.
  static bool Stacked(platform::Vec2 a, platform::Vec2 b) { return a.y > b.y; }

  bool landscape = false;
};

TEST_P(LandscapeWindowsTest, EachWindowTakesTheLayoutOfItsOrientation) {
  struct Case {
    std::string entry;
    // The window stack's template, or empty for the HUD's numbered-deal window.
    std::string window;
    std::function<void()> check;
  };
  const std::vector<Case> cases{
      {"Result", "ResultPref",
       [this] {
         platform::Node* w = Top("ResultPref");
         const platform::Vec2 score = At(w->FindDescendant("ScoreRow"));
         const platform::Vec2 time = At(w->FindDescendant("TimeRow"));
         const platform::Vec2 moves = At(w->FindDescendant("MovesRow"));
         if (landscape) {
           EXPECT_TRUE(SideBySide(score, time) && SideBySide(time, moves)) << "the figures stand side by side";
         } else {
           EXPECT_TRUE(Stacked(score, time) && Stacked(time, moves)) << "the figures stand one under another";
         }
       }},
      {"Collection", "CollectionPref",
       [this] {
         platform::Node* w = Top("CollectionPref");
         const platform::Vec2 first = At(w->FindDescendant("Medal0"));
         // The first and last medals are enough to tell the layouts apart: level centres mean one
         // row, a lower last medal means it has wrapped.
         const platform::Vec2 last = At(w->FindDescendant("Medal5"));
         if (landscape) {
           EXPECT_TRUE(SideBySide(first, last)) << "the six months make one row";
         } else {
           EXPECT_TRUE(Stacked(first, last)) << "the months make two rows";
         }
       }},
      {"NumberedDeal", "",
       [this] {
         platform::Node* w = NumberedDeal();
         const platform::Vec2 field = At(w->FindDescendant("Field"));
         const platform::Vec2 deal = At(&app->Hud().numberedDealWindow->popUpButtons[1]->GetNode());
         if (landscape) {
           EXPECT_TRUE(SideBySide(field, deal)) << "the field stands beside the buttons";
         } else {
           EXPECT_TRUE(Stacked(field, deal)) << "the field stands over the buttons";
         }
       }},
      {"Dialog", "DialogPref", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Show(c.entry);
    c.check();
    const platform::Node* window = c.window.empty() ? NumberedDeal() : Top(c.window);
    ASSERT_NE(window, nullptr);
    const platform::Vec2 size = PanelSize(window);
    // Wide in landscape and shown at its full size there; taller than wide stays for portrait.
    if (landscape) {
      // A panel of 1500 x 900 passes, since 1500 is more than 1350; one of 1200 x 900 does not.
      EXPECT_GT(size.x, 1.5f * size.y) << size.x << " x " << size.y;
      EXPECT_FLOAT_EQ(window->FindDescendant("Content")->WorldScale().x, 1.0f) << "shrunk to fit";
    } else {
      // The same ratio bounds portrait from the other side, so a panel of 1000 x 800 still passes
      // here, as 1000 is below 1200.
      EXPECT_LT(size.x, 1.5f * size.y) << size.x << " x " << size.y;
    }
    WindowGallery::Dismiss(*app, *driver);
  }
}

TEST_P(LandscapeWindowsTest, TheWinBannerStretchesAcrossALandscapeWindow) {
  Show("Win");
  // Past the banner's entrance.
  driver->Wait(0.5);
  ASSERT_FALSE(OpenWindows().empty());
  const platform::Node* banner = Top("WinPref")->FindDescendant("Banner");
  const platform::Rect r = banner->WorldRect();
  // One comparison covers both orientations: the banner must be wider than 1200 in landscape and
  // must not be in portrait.
  EXPECT_EQ(r.width > 1200.0f, landscape) << r.width;
}

// The generator turns the flag into a readable test name suffix in place of an index.
INSTANTIATE_TEST_SUITE_P(Orientations, LandscapeWindowsTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

}  // namespace
}  // namespace e2e
