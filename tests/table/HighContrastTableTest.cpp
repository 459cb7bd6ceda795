#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExtremeShapes.h"
#include "TableFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "table/TableScene.h"
#include "support/OutputPath.h"

namespace table::testing {
namespace {

int TableIndex(const std::string& name) {
  const auto& tables = storage::ImageSettings::instance().background;
  const auto it = std::find(tables.begin(), tables.end(), name);
  return it == tables.end() ? -1 : static_cast<int>(it - tables.begin());
}

// The high-contrast table at the smallest and the largest cards the layout makes, in both
// orientations: the pictures are kept to be looked at; the felt is one dark colour and the empty
// slots are outlined in white, where the other tables outline them faintly.
class HighContrastTableTest : public TableFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void Show(int table) {
    storage::GameSettings::instance().visualPlayBackgroundSet = table;
    FitTable(*world, *view, GetParam());
    Deal(617);
    view->UpdateViewSettings();
    world->Advance(2.0);
  }
  // The brightest pixel across the left edge of the first free cell, at its middle.
  int SlotEdgeBrightness(const backends::HeadlessHost& host) const {
    const platform::Rect cell = view->freeCellStacks[0]->GetNode().WorldRect();
    const platform::Vec2 edge = world->CanvasToScreen({cell.x, cell.y + cell.height / 2});
    int brightest = 0;
    for (int dx = -4; dx <= 4; ++dx) {
      const backends::Rgba8 p = host.PixelAt(static_cast<int>(edge.x) + dx, static_cast<int>(edge.y));
      brightest = std::max(brightest, std::min({int{p.r}, int{p.g}, int{p.b}}));
    }
    return brightest;
  }
};

TEST_P(HighContrastTableTest, PlainDarkFeltAndWhiteSlotOutlines) {
  storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
  const int highContrast = TableIndex(TableScene::kHighContrastTable);
  ASSERT_GE(highContrast, 0) << "the table chooser offers the high-contrast table";
  Show(highContrast);
  backends::HeadlessHost host(*world, world->ScreenWidth(), world->ScreenHeight());
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputPath(std::string("looks/high_contrast_") + GetParam().name + ".png")));

  // The felt is the same dark colour at the corners and in the middle of the empty area under
  // the columns.
  for (const auto& [x, y] : {std::pair{3, world->ScreenHeight() - 4}, std::pair{world->ScreenWidth() - 4, world->ScreenHeight() - 4},
                             std::pair{world->ScreenWidth() / 2, world->ScreenHeight() - 4}}) {
    const backends::Rgba8 p = host.PixelAt(x, y);
    EXPECT_LE(std::max({p.r, p.g, p.b}), 40) << "felt at " << x << "," << y;
    EXPECT_NEAR(p.g, 0x1a, 6) << "felt at " << x << "," << y;
  }
  EXPECT_GE(SlotEdgeBrightness(host), 230) << "the empty free cell's outline is white";

  // Another table keeps the faint outline.
  Show(TableIndex("Table_Emerald"));
  host.Render();
  EXPECT_LT(SlotEdgeBrightness(host), 200);
}

INSTANTIATE_TEST_SUITE_P(Windows, HighContrastTableTest, ExtremeShapes(), ShapeName);

}  // namespace
}  // namespace table::testing
