// The settings window reached from the HUD the way a player reaches it, with pointer taps: the
// switches and the pictures change the table behind it, the free-cell count ends the game.
#include <string>

#include "GameFixture.h"

#include "control/stage/StageManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/PictureChooserScreen.h"
#include "ui/windows/PanelControl.h"

namespace e2e {
namespace {

constexpr int kDeal = 5;

class SettingsRouteTest : public GameFixture {
 protected:
  void TapNode(const platform::Node* node) {
    ASSERT_NE(node, nullptr);
    host->Tap(host->ScreenCenterOf(*node));
    host->Advance(0.6);
  }
  platform::Node* Settings() const { return Find("SettingsPref"); }
  void OpenSettings() {
    TapNode(app->Hud().portraitLayout->FindDescendant("Settings"));
    ASSERT_TRUE(IsOpen("SettingsPref"));
  }
  float FreeCellX() const { return app->View().freeCellStacks[0]->GetNode().LocalPosition().x; }
  table::CardItem* TopOfFirstColumn() const { return app->View().tableuStacks[0]->getChildestCard(); }
};

TEST_F(SettingsRouteTest, LeftHandAndAFaceSetReLayAndReDrawTheTable) {
  Open(kDeal);
  storage::GameSettings& settings = storage::GameSettings::instance();
  ASSERT_FALSE(settings.isHandSet);
  const float cellsBefore = FreeCellX();
  const std::string faceBefore = TopOfFirstColumn()->faceImage->Sprite();
  OpenSettings();

  TapNode(Settings()->FindDescendant("LeftHand")->FindDescendant("Switch"));
  EXPECT_TRUE(settings.isHandSet);
  EXPECT_NE(FreeCellX(), cellsBefore);

  TapNode(Settings()->FindDescendant("CardFace"));
  ASSERT_TRUE(IsOpen("CardFacePref"));
  auto* chooser = Find("CardFacePref")->GetComponent<ui::PictureChooserScreen>();
  const int other = settings.visualCardFace == 0 ? 1 : 0;
  TapNode(&chooser->panelControl[static_cast<std::size_t>(other)]->GetNode());
  EXPECT_EQ(settings.visualCardFace, other);
  EXPECT_NE(TopOfFirstColumn()->faceImage->Sprite(), faceBefore);

  TapNode(Find("CardFacePref")->FindDescendant("Back"));
  TapNode(Settings()->FindDescendant("LeaveButtons")->FindDescendant("Back"));
  EXPECT_TRUE(OpenWindows().empty());
  // What was chosen survives a new process.
  Close();
  storage::GameSettings::ResetInstance();
  Open();
  EXPECT_TRUE(storage::GameSettings::instance().isHandSet);
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, other);
}

TEST_F(SettingsRouteTest, ConfirmingAFreeCellCountDealsANewGame) {
  Open(kDeal);
  ASSERT_TRUE(Play(Solution(kDeal)[0]));
  OpenSettings();
  TapNode(Settings()->FindDescendant("CardSlot")->FindDescendant("Option1"));
  ASSERT_TRUE(IsOpen("DialogPref"));
  TapNode(Find("DialogPref")->FindDescendant("Buttons")->Child(0));
  RunUntil([this] { return OpenWindows().empty(); });
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, 2);
  EXPECT_FALSE(storage::GameSettings::instance().isCriticalChanges);
  EXPECT_EQ(driver->Report().find("moves: 1"), std::string::npos);
}

}  // namespace
}  // namespace e2e
