#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "TableFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "platform/world/StageFit.h"
#include "storage/art/GameArt.h"
#include "support/OutputPath.h"
#include "table/TableGeometry.h"

namespace table::testing {
namespace {

struct WindowCase {
  const char* name;
  int width;
  int height;
  bool leftHanded;
  // Narrowest card on screen, in window pixels.
  float minCardPixels;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

bool Apart(const platform::Rect& a, const platform::Rect& b) {
  return a.Right() <= b.Left() || b.Right() <= a.Left() || a.Top() <= b.Bottom() || b.Top() <= a.Bottom();
}

// The table in a window of each size, as the window shows it (the stage inside the window, its
// orientation from its shape), with column 0 grown to 19 cards: seven dealt under a run from
// the king of spades down to the two of hearts, the longest column a game can make.
class TableSizesTest : public TableFixture, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    const WindowCase& c = GetParam();
    storage::GameSettings::instance().isHandSet = c.leftHanded;
    const auto orientation = c.width > c.height ? platform::Orientation::Landscape : platform::Orientation::Portrait;
    const platform::StageRect stage = platform::FitStage(c.width, c.height, orientation);
    world->SetScreenSize(stage.width, stage.height);
    view->ApplyOrientationLayout(view->IsPortrait());
    // Diamonds and clubs under the run, so none of them continues it.
    Deal(DeckWithColumn0({CardId(0, 9), CardId(2, 4), CardId(0, 12), CardId(2, 7), CardId(0, 3), CardId(2, 10),
                          CardId(0, 6)}));
    for (int rank = 13; rank >= 2; --rank) {
      CardItem* card = Card(CardId(rank % 2 == 1 ? 3 : 1, rank));
      Lift(card);
      Place(card, Top(0));
    }
    world->Advance(4.0);
  }

  // Clears whatever lies on a card onto some column other than 0 and the card's own.
  void Lift(CardItem* card) {
    while (card->hasChildCard()) {
      CardItem* top = card->getChildestCard();
      const CardItem* own = card->getRootCard();
      for (int column = 7; column > 0; --column) {
        if (Column(column) != own) {
          Place(top, Top(column));
          break;
        }
      }
    }
  }

  platform::Rect Window() const {
    const platform::Vec2 size = world->CanvasSize();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
  }
  static bool Inside(const platform::Rect& r, const platform::Rect& window) {
    return r.Left() >= window.Left() && r.Right() <= window.Right() && r.Bottom() >= window.Bottom() &&
           r.Top() <= window.Top();
  }
};

TEST_P(TableSizesTest, CardsAreLargeAndEveryPileAndTheLongestColumnShowWhole) {
  const WindowCase& c = GetParam();
  ASSERT_EQ(ColumnCards(0).size(), 19u);
  const platform::Rect window = Window();

  const float cardPixels = Top(3)->GetNode().WorldRect().width * world->CanvasScale();
  EXPECT_GE(cardPixels, c.minCardPixels);

  for (int column = 0; column < 8; ++column) {
    EXPECT_TRUE(Inside(Column(column)->GetNode().WorldRect(), window)) << "column " << column;
    for (CardItem* card : ColumnCards(column)) {
      EXPECT_TRUE(Inside(card->GetNode().WorldRect(), window)) << card->GetNode().Name();
    }
  }
  // Each card of the long column still shows its top edge under the next one.
  const std::vector<CardItem*> cards = ColumnCards(0);
  for (std::size_t i = 1; i < cards.size(); ++i) {
    EXPECT_GT(cards[i - 1]->GetNode().WorldRect().Top() - cards[i]->GetNode().WorldRect().Top(), 20.0f)
        << "card " << i + 1;
  }

  std::vector<CardItem*> side = view->freeCellStacks;
  side.insert(side.end(), view->foundationStacks.begin(), view->foundationStacks.end());
  for (CardItem* slot : side) {
    const platform::Rect s = slot->GetNode().WorldRect();
    EXPECT_TRUE(Inside(s, window)) << slot->GetNode().Name();
    for (int column = 0; column < 8; ++column) {
      for (CardItem* card : ColumnCards(column)) {
        EXPECT_TRUE(Apart(s, card->GetNode().WorldRect())) << slot->GetNode().Name() << " and " << card->GetNode().Name();
      }
    }
  }
  for (int a = 0; a < 8; ++a) {
    for (int b = a + 1; b < 8; ++b) {
      EXPECT_TRUE(Apart(Column(a)->GetNode().WorldRect(), Column(b)->GetNode().WorldRect()))
          << "columns " << a << " and " << b;
    }
  }
}

TEST_P(TableSizesTest, TheHandPutsTheFreeCellsOnItsSide) {
  const float cells = FreeCell(0)->GetNode().WorldPosition().x;
  const float foundations = view->foundationStacks[0]->GetNode().WorldPosition().x;
  if (GetParam().leftHanded) {
    EXPECT_LT(cells, foundations);
  } else {
    EXPECT_GT(cells, foundations);
  }
}

TEST_P(TableSizesTest, Picture) {
  const WindowCase& c = GetParam();
  storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
  backends::HeadlessHost host(*world, world->ScreenWidth(), world->ScreenHeight());
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputPath(std::string("table_sizes_") + c.name + ".png")));
  // The long column's top card is painted where the view has it: its face is near white.
  const platform::Rect face = Top(0)->GetNode().WorldRect();
  const platform::Vec2 at = world->CanvasToScreen({face.x + 0.1f * face.width, face.Center().y});
  const backends::Rgba8 pixel = host.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 200);
  // The felt reaches every edge of the window: green, not the black behind it.
  const int w = world->ScreenWidth();
  const int h = world->ScreenHeight();
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{w - 3, h / 2}, std::pair{w / 2, h - 3}, std::pair{2, h - 3}}) {
    const backends::Rgba8 edge = host.PixelAt(x, y);
    EXPECT_GT(edge.g, 60) << "no felt at " << x << "," << y;
  }
}

// Landscape windows from 4:3 to 21:9 fill the whole window; the cards are as wide as the room
// beside the button strip allows (16:9 and narrower) or as the height allows (wider).
INSTANTIATE_TEST_SUITE_P(Windows, TableSizesTest,
                         ::testing::Values(WindowCase{"landscape_1920x1080_right", 1920, 1080, false, 140.0f},
                                           WindowCase{"landscape_1920x1080_left", 1920, 1080, true, 140.0f},
                                           WindowCase{"landscape_1280x800_right", 1280, 800, false, 95.0f},
                                           WindowCase{"landscape_1280x800_left", 1280, 800, true, 95.0f},
                                           WindowCase{"landscape_1024x768_right", 1024, 768, false, 75.0f},
                                           WindowCase{"landscape_1600x1200_left", 1600, 1200, true, 120.0f},
                                           WindowCase{"landscape_2560x1080_right", 2560, 1080, false, 120.0f},
                                           WindowCase{"landscape_2560x1080_left", 2560, 1080, true, 120.0f},
                                           WindowCase{"portrait_1080x1920_right", 1080, 1920, false, 100.0f},
                                           WindowCase{"portrait_1080x1920_left", 1080, 1920, true, 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace table::testing
