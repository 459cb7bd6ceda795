/*
 * Opens the settings window page by page and then each picture chooser, in portrait and then in
 * landscape, checks the rectangles and saves a PNG of each state. The screen is resized before the
 * settings open, and each chooser is opened over the settings and closed again before the next
 * one. Time is advanced by hand after every such step, so rectangles are read once the windows
 * have had time to settle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "UiFixture.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "ui/windows/PictureChooserScreen.h"
#include "ui/windows/SettingsScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

// The settings window and the three choosers drawn with the game's own art in both layouts:
// every panel lies within the screen and every control within its panel (the title may run
// into the header's rounding).
class SettingsSheetTest : public UiFixture {
 protected:
  // Runs after the UiFixture constructor, so world already exists, and before the test body opens
  // a window that needs the art.
  SettingsSheetTest() { storage::art::RegisterGameArt(world.Sprites(), storage::ImageSettings::instance()); }

  // Allows half a unit of overshoot per side for rounding: against a left edge of -540, -540.4
  // passes and -540.6 fails. Top is the larger y.
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.Left() >= outer.Left() - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
           inner.Bottom() >= outer.Bottom() - 0.5f && inner.Top() <= outer.Top() + 0.5f;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with its next page or
  // chooser.
  void ExpectFits(const std::string& templateName, const std::string& file) {
    platform::Node* window = Find(templateName);
    ASSERT_NE(window, nullptr);
    platform::Node* panel = window->FindDescendant("Panel");
    ASSERT_NE(panel, nullptr);
    const platform::Vec2 canvas = world.CanvasSize();
    // The origin is the middle of the canvas, so a width of 1080 spans -540 to 540.
    const platform::Rect screen{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
    EXPECT_TRUE(Inside(panel->WorldRect(), screen)) << templateName;
    for (const auto& child : panel->Children()) {
      // Only direct children are looked at, which is why the test checks the rows inside a page
      // itself.
      if (child->ActiveSelf() && child->Name() != "Title") {
        EXPECT_TRUE(Inside(child->WorldRect(), panel->WorldRect())) << templateName << " " << child->Name();
      }
    }
    host.Render();
    EXPECT_TRUE(host.SavePng(OutputPath(file)));
  }
};

TEST_F(SettingsSheetTest, SettingsAndChoosersFitBothLayouts) {
  manager->services.isTablet = [] { return true; };
  struct Layout {
    const char* name;
    int width;
    int height;
  };
  const Layout layouts[] = {{"portrait", kWidth, kHeight}, {"landscape", kHeight, kWidth}};
  struct Chooser {
    const char* name;
    std::function<void()> open;
    const char* templateName;
  };
  const Chooser choosers[] = {
      {"backgrounds", [this] { manager->ShowPlayBackground({}); }, PlayBackgroundScreen::kTemplate},
      {"backs", [this] { manager->ShowCardBack({}); }, CardBackScreen::kTemplate},
      {"faces", [this] { manager->ShowCardFace({}); }, CardFaceScreen::kTemplate},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    host.Resize(l.width, l.height);
    host.Advance(0.1);
    manager->ShowSettings();
    host.Advance(0.6);
    // Every page of the settings, each with its own picture.
    auto* settings = Find(SettingsScreen::kTemplate)->GetComponent<SettingsScreen>();
    for (std::size_t page = 0; page < settings->PageCount(); ++page) {
      settings->ShowPage(page);
      host.Advance(0.1);
      // Pages count from 0 here but from 1 in file and node names: the second portrait page is
      // saved as ui_settings_portrait_page2.png.
      ExpectFits(SettingsScreen::kTemplate,
                 std::string("ui_settings_") + l.name + (page == 0 ? "" : "_page" + std::to_string(page + 1)) + ".png");
      for (const auto& row : Find(SettingsScreen::kTemplate)->FindDescendant("Page" + std::to_string(page + 1))->Children()) {
        EXPECT_TRUE(Inside(row->WorldRect(), Find(SettingsScreen::kTemplate)->FindDescendant("Panel")->WorldRect()))
            << l.name << " page " << page + 1 << " " << row->Name();
      }
    }
    settings->ShowPage(0);
    for (const Chooser& c : choosers) {
      c.open();
      host.Advance(0.6);
      ExpectFits(c.templateName, std::string("ui_chooser_") + c.name + "_" + l.name + ".png");
      manager->Close();
      host.Advance(0.6);
    }
    manager->Close();
    host.Advance(0.6);
  }
}

}  // namespace
}  // namespace ui
