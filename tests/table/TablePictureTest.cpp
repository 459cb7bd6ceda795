#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Log.h"
#include "table/CardImage.h"
#include "backends/headless/HeadlessHost.h"
#include "storage/art/GameArt.h"

namespace table::testing {
namespace {

class TablePictureTest : public TableFixture, public ::testing::WithParamInterface<bool> {};

// Renders deal 617 at rest and checks the picture where it matters: every card's face is painted
// at its place (not the felt), and the free-cell and foundation row is clear of column cards.
TEST_P(TablePictureTest, Deal617AtRest) {
  const bool portrait = GetParam();
  storage::art::RegisterGameArt(world->Sprites(), storage::ImageSettings::instance());
  backends::HeadlessHost host(*world, portrait ? 720 : 1280, portrait ? 1280 : 720);
  world->SetOrientation(portrait ? platform::Orientation::Portrait : platform::Orientation::Landscape);
  Deal(617);
  host.Render();
  const auto file = test_support::OutputFolder() / (portrait ? "table_617_portrait.png" : "table_617_landscape.png");
  ASSERT_TRUE(host.SavePng(file));

  for (int column = 0; column < 8; ++column) {
    // A point of the face's plain margin, left of the pictures; faces are near white, the felt dark.
    const platform::Rect face = Top(column)->GetNode().WorldRect();
    const platform::Vec2 at = world->CanvasToScreen({face.x + 0.1f * face.width, face.Center().y});
    const backends::Rgba8 pixel = host.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 200) << "column " << column;
    const platform::Vec2 felt = world->CanvasToScreen({face.Center().x, face.y - 40.0f});
    const backends::Rgba8 below = host.PixelAt(static_cast<int>(felt.x), static_cast<int>(felt.y));
    EXPECT_LT(below.r + below.g + below.b, 3 * 160) << "column " << column;
  }
  // No column overlaps a free cell or a foundation.
  std::vector<CardItem*> row = view->freeCellStacks;
  row.insert(row.end(), view->foundationStacks.begin(), view->foundationStacks.end());
  for (CardItem* slot : row) {
    const platform::Rect s = slot->GetNode().WorldRect();
    for (int column = 0; column < 8; ++column) {
      const platform::Rect c = Column(column)->GetNode().WorldRect();
      const bool apart = c.Right() <= s.Left() || s.Right() <= c.Left() || c.Top() <= s.Bottom() || s.Top() <= c.Bottom();
      EXPECT_TRUE(apart) << slot->GetNode().Name() << " and column " << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TablePictureTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Portrait" : "Landscape"); });

}  // namespace
}  // namespace table::testing

namespace table::testing {
namespace {

TEST_F(TableFixture, ANineteenCardColumnEndsAboveTheButtonPanelInPortrait) {
  Deal(617);
  for (int i = 0; i < 12; ++i) Place(Top(1 + i % 7), Top(0));
  ASSERT_EQ(ColumnCards(0).size(), 19u);
  const platform::Rect bottom = Top(0)->GetNode().WorldRect();
  EXPECT_GE(bottom.Bottom(), -1280.0f + 220.0f);
  EXPECT_FLOAT_EQ(Top(0)->GetNode().LocalPosition().y, -100.0f);
}

}  // namespace
}  // namespace table::testing

namespace table::testing {
namespace {

// A stored choice that names no picture (a damaged record, or one of a version with more art):
// the table draws the default entry, says so once, and keeps the repaired choice.
TEST_F(TableFixture, AChoiceOutsideItsListDrawsTheDefaultPicture) {
  struct Case {
    const char* name;
    int background;
    int back;
    int face;
  };
  const storage::GameSettings defaults;
  const storage::ImageSettings& images = storage::ImageSettings::instance();
  // One past the last face set, whatever sets the settings hold.
  const int pastTheFaces = static_cast<int>(images.cardFaceGroups.size());
  const Case cases[] = {{"past the end", 99, 5, pastTheFaces}, {"negative", -1, -7, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storage::GameSettings& settings = storage::GameSettings::instance();
    settings.visualPlayBackgroundSet = c.background;
    settings.visualCardBacksSet = c.back;
    settings.visualCardFace = c.face;
    std::vector<std::string> warnings;
    const int listener = platform::Log::AddListener(
        [&warnings](platform::LogLevel level, std::string_view tag, std::string_view message) {
          if (level == platform::LogLevel::Warning && tag == "ArtChoice") warnings.emplace_back(message);
        });
    Deal(617);
    view->UpdateViewSettings();
    view->ChangeCardFace();
    platform::Log::RemoveListener(listener);

    EXPECT_EQ(view->bg->Sprite(), images.background[static_cast<std::size_t>(defaults.visualPlayBackgroundSet)]);
    EXPECT_EQ(Top(0)->backImage->Sprite(), images.cardbackHiResolurion[static_cast<std::size_t>(defaults.visualCardBacksSet)]);
    EXPECT_EQ(Top(0)->cardImage->face->Sprite(), images.cardFaceGroups[static_cast<std::size_t>(defaults.visualCardFace)]
                                                      .FaceSprite(Top(0)->Suit(), Top(0)->Rank() - 1));
    EXPECT_EQ(settings.visualPlayBackgroundSet, defaults.visualPlayBackgroundSet);
    EXPECT_EQ(settings.visualCardBacksSet, defaults.visualCardBacksSet);
    EXPECT_EQ(settings.visualCardFace, defaults.visualCardFace);
    // One line for each bad choice, not one for each card drawn.
    EXPECT_EQ(warnings.size(), 3u);
  }
}

}  // namespace
}  // namespace table::testing

namespace table::testing {
namespace {

// Every face set, back and table on a full-size window, the long side either way: the cards in
// flight (backs up) and at rest (faces up), kept as pictures to look at. Picture k shows face set
// k mod sets with back k and table k; each face is painted at its place.
struct ArtPicture {
  bool portrait;
  int k;
};

class ArtPictureTest : public TableFixture, public ::testing::WithParamInterface<ArtPicture> {};

TEST_P(ArtPictureTest, FaceSetBackAndTableOnAFullWindow) {
  const auto [portrait, k] = GetParam();
  const storage::ImageSettings& images = storage::ImageSettings::instance();
  storage::art::RegisterGameArt(world->Sprites(), images);
  backends::HeadlessHost host(*world, portrait ? 1080 : 1920, portrait ? 1920 : 1080);
  world->SetOrientation(portrait ? platform::Orientation::Portrait : platform::Orientation::Landscape);
  const auto pick = [k](std::size_t count) { return static_cast<int>(static_cast<std::size_t>(k) % count); };
  storage::GameSettings& settings = storage::GameSettings::instance();
  settings.visualCardFace = pick(images.cardFaceGroups.size());
  settings.visualCardBacksSet = pick(images.cardbackHiResolurion.size());
  settings.visualPlayBackgroundSet = pick(images.background.size());
  view->UpdateViewSettings();
  view->ChangeCardFace();
  const std::string stem = std::string(portrait ? "art_1080x1920_" : "art_1920x1080_") + std::to_string(k) + "_" +
                           images.cardFaceGroups[static_cast<std::size_t>(settings.visualCardFace)].nameGroup;
  Deal(617, false);
  world->Advance(0.35);
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputFolder() / (stem + "_dealing.png")));
  world->Advance(4.0);
  host.Render();
  ASSERT_TRUE(host.SavePng(test_support::OutputFolder() / (stem + ".png")));
  for (int column = 0; column < 8; ++column) {
    const platform::Rect face = Top(column)->GetNode().WorldRect();
    const platform::Vec2 at = world->CanvasToScreen({face.x + 0.06f * face.width, face.Center().y});
    const backends::Rgba8 pixel = host.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 200) << stem << " column " << column;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ArtPictureTest,
                         ::testing::Values(ArtPicture{false, 0}, ArtPicture{false, 1}, ArtPicture{false, 2},
                                           ArtPicture{false, 3}, ArtPicture{false, 4}, ArtPicture{true, 0},
                                           ArtPicture{true, 1}, ArtPicture{true, 2}, ArtPicture{true, 3},
                                           ArtPicture{true, 4}),
                         [](const auto& info) {
                           return std::string(info.param.portrait ? "Portrait" : "Landscape") +
                                  std::to_string(info.param.k);
                         });

}  // namespace
}  // namespace table::testing
