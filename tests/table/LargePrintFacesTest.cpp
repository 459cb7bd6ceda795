#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExtremeShapes.h"
#include "TableFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "support/OutputPath.h"

namespace table::testing {
namespace {

int LargePrintSet() {
  const auto& groups = storage::ImageSettings::instance().cardFaceGroups;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].indexScale > 1.5f) return static_cast<int>(i);
  }
  return -1;
}

// The large-print faces on the table at the smallest and the largest cards the layout makes, in
// both orientations: the pictures are kept to be looked at; the index of a card buried in a
// column, read in the strip the next card leaves open, stands far taller than an ordinary set's.
class LargePrintFacesTest : public TableFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void Deal617() {
    FitTable(*world, *view, GetParam());
    Deal(617);
    world->Advance(2.0);
  }
  void ShowFaces(int faces) {
    storage::GameSettings::instance().visualCardFace = faces;
    view->ChangeCardFace();
    world->Advance(0.1);
  }
  // The height in pixels of the rank in the open strip of the first column's bottom card: the
  // first run of rows holding ink (dark, or the red suits' deep red) in the left part of the card,
  // where the rank stands and no suit does.
  int RankInkRows(const backends::HeadlessHost& host) const {
    const CardItem* buried = Column(0)->childCard();
    const CardItem* over = buried->childCard();
    const platform::Rect card = buried->GetNode().WorldRect();
    const platform::Vec2 topLeft = world->CanvasToScreen({card.Left(), card.Top()});
    const platform::Vec2 right = world->CanvasToScreen({card.Left() + card.width * 0.3f, card.Top()});
    const platform::Vec2 stripEnd = world->CanvasToScreen({card.Left(), over->GetNode().WorldRect().Top()});
    int rows = 0;
    for (int y = static_cast<int>(topLeft.y) + 2; y < static_cast<int>(stripEnd.y) - 1; ++y) {
      bool inked = false;
      for (int x = static_cast<int>(topLeft.x) + 2; x < static_cast<int>(right.x) && !inked; ++x) {
        const backends::Rgba8 p = host.PixelAt(x, y);
        inked = std::max({p.r, p.g, p.b}) < 90 || (p.r > 100 && p.g < 60 && p.b < 80);
      }
      if (inked) {
        ++rows;
      } else if (rows > 0) {
        break;
      }
    }
    return rows;
  }
};

TEST_P(LargePrintFacesTest, TheIndexOfABuriedCardReadsAboutTwiceAsTall) {
  storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
  const int largePrint = LargePrintSet();
  ASSERT_GE(largePrint, 0) << "the face chooser offers a large-print set";
  Deal617();
  ShowFaces(0);
  backends::HeadlessHost host(*world, world->ScreenWidth(), world->ScreenHeight());
  host.Render();
  const int ordinary = RankInkRows(host);
  ASSERT_GT(ordinary, 4) << "the ordinary index is found";

  ShowFaces(largePrint);
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputPath(std::string("looks/large_print_") + GetParam().name + ".png")));
  const int large = RankInkRows(host);
  EXPECT_GE(large, ordinary * 3 / 2) << "ordinary " << ordinary << " rows, large print " << large;
  EXPECT_LE(large, ordinary * 5 / 2) << "ordinary " << ordinary << " rows, large print " << large;
}

INSTANTIATE_TEST_SUITE_P(Windows, LargePrintFacesTest, ExtremeShapes(), ShapeName);

}  // namespace
}  // namespace table::testing
