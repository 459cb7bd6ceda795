// The F key puts the four-colour faces on the table and takes them off again, as the chooser
// would, kept in the settings record.
#include "GameFixture.h"

#include "platform/input/Keys.h"
#include "platform/scene/Image.h"
#include "storage/ArtChoice.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/PopUpManager.h"

namespace e2e {
namespace {

class FourColourKeyTest : public GameFixture {
 protected:
  const table::CardItem& TopCard() const {
    const table::CardItem* card = app->View().tableuStacks.front();
    while (card->childCard() != nullptr) card = card->childCard();
    return *card;
  }
  // The face the top card of the first column is drawn with, and that card's face in a set.
  std::string TopCardFace() const { return TopCard().cardImage->face->Sprite(); }
  std::string FaceOf(int set) const {
    const table::CardItem& card = TopCard();
    return storage::ImageSettings::instance().cardFaceGroups[static_cast<std::size_t>(set)].FaceSprite(card.Suit(),
                                                                                                       card.Rank() - 1);
  }
  int StoredFaces() {
    const auto record = storage::PlayerPrefAPI::ParseSetting(store.GetString(storage::PrefKeys::Setting));
    return record ? record->settings.visualCardFacesSet : -1;
  }
  void PressF() {
    host->Key(platform::Key::F);
    driver->Settle();
  }
};

TEST_F(FourColourKeyTest, FPutsTheFourColourFacesOnAndTakesThemOffAgain) {
  const int fourColour = storage::ArtChoice::FourColourFaces();
  ASSERT_GE(fourColour, 0) << "a face set gives each suit its colour";
  Open(1);
  const int chosen = storage::GameSettings::instance().visualCardFace;
  ASSERT_NE(chosen, fourColour);

  PressF();
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, fourColour);
  EXPECT_EQ(TopCardFace(), FaceOf(fourColour)) << "the table shows it at once";
  EXPECT_EQ(StoredFaces(), fourColour);

  PressF();
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, chosen) << "back to the set chosen before";
  EXPECT_EQ(TopCardFace(), FaceOf(chosen));
  EXPECT_EQ(StoredFaces(), chosen);

  // Over a window the key is the window's, not the table's.
  app->PopUps().ShowSettings();
  driver->Settle();
  PressF();
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, chosen);
}

}  // namespace
}  // namespace e2e
