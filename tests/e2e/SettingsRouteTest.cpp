// The settings window reached from the HUD the way a player reaches it, with pointer taps: the
// switches and the pictures change the table behind it, the free-cell count ends the game.
#include <string>

#include "GameFixture.h"
#include "support/SettingsPages.h"

#include <algorithm>

#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "storage/PrefKeys.h"

#include "control/stage/StageManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/PanelControl.h"
#include "ui/windows/PictureChooserScreen.h"
#include "ui/windows/WindowTexts.h"

namespace e2e {
namespace {

// Cases start a fixed deal, open the settings window by taps and then read the result in up to
// three places: the shared GameSettings object, the nodes of the table behind the window, and a
// game started again from the store. Changes take hold at different moments: a face set or a table
// background on the tap, a card back on leaving the settings window, a free-cell count once its
// dialog is confirmed. A game has to be open before the window can be, and Close followed by Open
// stands for a new process.
constexpr int kDeal = 5;

// Windows and cards are looked up anew on each call instead of being kept in members, so the
// helpers still work after a case has closed the game and opened another.
class SettingsRouteTest : public GameFixture {
 protected:
  // A fatal assertion leaves only the function it stands in: with a null node nothing is tapped,
  // the failure is recorded, and the calling test runs on.
  void TapNode(const platform::Node* node) {
    ASSERT_NE(node, nullptr);
    // A control that belongs to a page of the settings window needs its page's chip tapped first.
    // The chip goes through this same function, so the recursion ends at the first node that has
    // no chip of its own.
    if (const platform::Node* chip = test_support::SettingsPageChipFor(node)) TapNode(chip);
    host->Tap(host->ScreenCenterOf(*node));
    // Game time has to pass before the caller reads windows or sprites, since a window opened or
    // closed by the tap is looked for right after this returns.
    host->Advance(0.6);
  }
  platform::Node* Settings() const { return Find("SettingsPref"); }
  // The button is taken from the portrait layout, so the game must be open in a portrait window
  // when this is called.
  void OpenSettings() {
    TapNode(app->Hud().portraitLayout->FindDescendant("Settings"));
    ASSERT_TRUE(IsOpen("SettingsPref"));
  }
  float FreeCellX() const { return app->View().freeCellStacks[0]->GetNode().LocalPosition().x; }
  // The free cells' recess of the layout shown holds every free cell shown and no hidden one.
  void ExpectTheFreeCellFrameHoldsTheShownCells(const std::string& picture) {
    const bool portrait = world->GetOrientation() == platform::Orientation::Portrait;
    const platform::Node* frame = nullptr;
    // The HUD keeps marks for both layouts; the one whose flag matches the world's orientation
    // gives the frame. If none matches, the assertion below stops the check before the null frame
    // is used.
    for (const auto& marks : app->Hud().slotMarks) {
      if (marks.portrait == portrait) frame = marks.freeCellsFrame;
    }
    ASSERT_NE(frame, nullptr);
    const platform::Rect box = frame->WorldRect();
    int shown = 0;
    for (const table::CardItem* slot : app->View().freeCellStacks) {
      const platform::Rect cell = slot->GetNode().WorldRect();
      if (!slot->GetNode().ActiveSelf()) {
        // For a hidden cell only the centre must lie outside, so a slot that merely overlaps the
        // frame's edge is accepted.
        EXPECT_FALSE(box.Contains(cell.Center())) << slot->GetNode().Name() << " is hidden but framed";
        continue;
      }
      ++shown;
      // Both rectangles are axis-aligned, so holding two opposite corners means holding the whole
      // cell.
      EXPECT_TRUE(box.Contains({cell.Left(), cell.Bottom()}) && box.Contains({cell.Right(), cell.Top()}))
          << slot->GetNode().Name() << " sticks out of the frame";
    }
    // Ties the loop to the setting: with cardSlot 2 exactly two slots must be active. Without this
    // count, a table showing no cells at all would pass the checks above.
    EXPECT_EQ(shown, storage::GameSettings::instance().cardSlot);
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath("windows") / picture));
  }
  table::CardItem* TopOfFirstColumn() const { return app->View().tableuStacks[0]->getChildestCard(); }
};

TEST_F(SettingsRouteTest, LeftHandAndAFaceSetReLayAndReDrawTheTable) {
  Open(kDeal);
  storage::GameSettings& settings = storage::GameSettings::instance();
  ASSERT_FALSE(settings.isHandSet);
  // The position and the sprite are taken before the first tap, because both are later compared
  // for having changed.
  const float cellsBefore = FreeCellX();
  const std::string faceBefore = TopOfFirstColumn()->faceImage->Sprite();
  OpenSettings();

  // Other rows have a node called Switch too, so the search goes to the row first and then looks
  // inside it.
  TapNode(Settings()->FindDescendant("LeftHand")->FindDescendant("Switch"));
  EXPECT_TRUE(settings.isHandSet);
  EXPECT_NE(FreeCellX(), cellsBefore);

  TapNode(Settings()->FindDescendant("CardFace"));
  ASSERT_TRUE(IsOpen("CardFacePref"));
  auto* chooser = Find("CardFacePref")->GetComponent<ui::PictureChooserScreen>();
  // Picks an index sure to differ from the current one: 0 gives 1, and 1 or 3 gives 0. The same
  // number serves as the chooser's panel index and as the stored setting.
  const int other = settings.visualCardFace == 0 ? 1 : 0;
  TapNode(&chooser->panelControl[static_cast<std::size_t>(other)]->GetNode());
  EXPECT_EQ(settings.visualCardFace, other);
  EXPECT_NE(TopOfFirstColumn()->faceImage->Sprite(), faceBefore);

  TapNode(Find("CardFacePref")->FindDescendant("Back"));

  // A new back reaches the table's cards when the settings window is left.
  const std::string backBefore = TopOfFirstColumn()->backImage->Sprite();
  TapNode(Settings()->FindDescendant("CardBack"));
  ASSERT_TRUE(IsOpen("CardBackPref"));
  auto* backs = Find("CardBackPref")->GetComponent<ui::PictureChooserScreen>();
  const int otherBack = settings.visualCardBacksSet == 0 ? 1 : 0;
  TapNode(&backs->panelControl[static_cast<std::size_t>(otherBack)]->GetNode());
  TapNode(Find("CardBackPref")->FindDescendant("Back"));
  // The chooser is closed but the settings window is still open, so the card must still show its
  // old back. The face set above, by contrast, was already on the card while its chooser was open.
  EXPECT_EQ(TopOfFirstColumn()->backImage->Sprite(), backBefore);
  TapNode(Settings()->FindDescendant("LeaveButtons")->FindDescendant("Back"));
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_EQ(TopOfFirstColumn()->backImage->Sprite(),
            storage::ImageSettings::instance().cardbackHiResolurion[static_cast<std::size_t>(otherBack)]);
  // What was chosen survives a new process.
  Close();
  Open();
  EXPECT_TRUE(storage::GameSettings::instance().isHandSet);
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, other);
}

// A game killed with the settings window open: the store holds what it held at the kill (the
// orderly close writes again; that is undone here), and the next start has the change.
TEST_F(SettingsRouteTest, ASwitchTappedBeforeTheGameIsKilledIsThereOnTheNextStart) {
  Open(kDeal);
  OpenSettings();
  const bool tapToMove = storage::GameSettings::instance().isAutoTapMoveSet;
  TapNode(Settings()->FindDescendant("TapToMove")->FindDescendant("Switch"));
  ASSERT_NE(storage::GameSettings::instance().isAutoTapMoveSet, tapToMove);
  // Read straight after the tap and before Close. If the tap alone had not written the setting,
  // this text would hold the old value and the last check would fail.
  const std::string atTheKill = store.GetString(storage::PrefKeys::Setting);
  Close();
  // Has to stand between the two calls: earlier, Close would write over it; later, the new game
  // would have started from what the close had written.
  store.SetString(storage::PrefKeys::Setting, atTheKill);
  Open();
  EXPECT_NE(storage::GameSettings::instance().isAutoTapMoveSet, tapToMove);
}

// The feedback question in the player's language, asked in the game's own dialog in the headless
// world (the desktop asks through the system's message box).
TEST_F(SettingsRouteTest, TheFeedbackQuestionIsInThePlayersLanguage) {
  Open(kDeal);
  world->Advance(0.3);
  auto* localization = services::localization::LocalizationManager::instance();
  ASSERT_NE(localization, nullptr);
  const auto& languages = localization->allLocalizedLanaguages;
  const auto german = std::find_if(languages.begin(), languages.end(), [](const auto& l) { return l.languageCode == "DE"; });
  ASSERT_NE(german, languages.end());
  localization->SetLocalizedLanguage(*german);
  std::vector<std::string> opened;
  // Replaced before the dialog is asked for, so an address would be recorded and not opened. The
  // list is captured by reference, so the handler is good only while this test body runs.
  app->PopUps().services.openUrl = [&opened](const std::string& address) { opened.push_back(address); };
  OpenSettings();
  TapNode(Settings()->FindDescendant("LeaveButtons")->FindDescendant("Feedback"));
  ASSERT_TRUE(IsOpen("DialogPref"));
  platform::Node* dialog = Find("DialogPref");
  EXPECT_EQ(dialog->FindDescendant("Title")->GetComponent<platform::Text>()->String(), "Wir freuen uns über dein Feedback");
  const std::string info = dialog->FindDescendant("Info")->GetComponent<platform::Text>()->String();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with this sentence and a blank line.
  EXPECT_EQ(info.rfind("Dein Feedback ist uns sehr wichtig!\n\n", 0), 0u) << info;
  // The second button declines: the dialog goes, the settings window stays, and no address may
  // have been opened. The free-cell cases confirm with the first button, Child(0).
  TapNode(dialog->FindDescendant("Buttons")->Child(1));
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"SettingsPref"});
  EXPECT_TRUE(opened.empty());
}

// A table background chosen shows on the felt at once, as a face set does: still with the
// chooser open, and after leaving every window with the back key.
TEST_F(SettingsRouteTest, AChosenTableShowsOnTheFeltAtOnce) {
  Open(kDeal);
  storage::GameSettings& settings = storage::GameSettings::instance();
  const auto& pictures = storage::ImageSettings::instance().background;
  // The index chosen below is 0 or 1, so two pictures are needed for it to be in range.
  ASSERT_GE(pictures.size(), 2u);
  const int other = settings.visualPlayBackgroundSet == 0 ? 1 : 0;
  const std::string& chosen = pictures[static_cast<std::size_t>(other)];
  // If the felt already showed this picture, the later checks would pass without any change having
  // been made.
  ASSERT_NE(app->View().bg->Sprite(), chosen);
  OpenSettings();
  TapNode(Settings()->FindDescendant("Background"));
  ASSERT_TRUE(IsOpen("PlayBackgroundPref"));
  auto* chooser = Find("PlayBackgroundPref")->GetComponent<ui::PictureChooserScreen>();
  TapNode(&chooser->panelControl[static_cast<std::size_t>(other)]->GetNode());
  EXPECT_EQ(settings.visualPlayBackgroundSet, other);
  EXPECT_EQ(app->View().bg->Sprite(), chosen) << "with the chooser open";
  // Two windows are open here, the chooser over the settings, so two presses do if each closes
  // one. The bound keeps a window that ignores the key from looping for ever; the assertion after
  // the loop then reports it.
  for (int i = 0; i < 3 && !OpenWindows().empty(); ++i) {
    host->Key(platform::Key::Escape);
    host->Advance(0.6);
  }
  ASSERT_TRUE(OpenWindows().empty());
  EXPECT_EQ(app->View().bg->Sprite(), chosen) << "back on the table, before the next deal";
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("windows") / "table_background_chosen.png"));
}

// The two questions that send the player out of the game, as the desktop puts them: a click,
// and the desktop's programs rather than a phone's apps.
TEST_F(SettingsRouteTest, TheQuestionsBeforeTheBrowserAndTheMailSayClick) {
  const struct {
    const char* row;
    const char* button;
    const char* expected;
  } cases[] = {{"HelpButtons", "Privacy Policy", ui::window_texts::kPrivacyTextDesktop.text},
               {"LeaveButtons", "Feedback", ui::window_texts::kFeedbackTextDesktop.text}};
  Open(kDeal);
  // Both ways out of the game are replaced by handlers that do nothing, before either question is
  // asked.
  app->PopUps().services.openPrivacyPolicy = [] {};
  app->PopUps().services.openUrl = [](const std::string&) {};
  OpenSettings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TapNode(Settings()->FindDescendant(c.row)->FindDescendant(c.button));
    ASSERT_TRUE(IsOpen("DialogPref"));
    platform::Node* dialog = Find("DialogPref");
    const std::string info = dialog->FindDescendant("Info")->GetComponent<platform::Text>()->String();
    EXPECT_EQ(info, c.expected);
    // The expected text is the game's own constant, so equality alone would accept phone wording
    // written into it. The search is case-sensitive, and the spaces keep "Tap " and " app" from
    // matching inside longer words such as "happy".
    for (const char* phoneWord : {"Tap ", " app", "Browser app", "Mail app"}) {
      EXPECT_EQ(info.find(phoneWord), std::string::npos) << phoneWord << " in " << info;
    }
    // Declining brings back the settings window alone, which is where the next question has to
    // start from.
    TapNode(dialog->FindDescendant("Buttons")->Child(1));
    ASSERT_EQ(OpenWindows(), std::vector<std::string>{"SettingsPref"});
  }
}

// With fewer free cells the recess around them shrinks to hold them, in either layout and for
// either hand: from the start, and after a change in the settings.
TEST_F(SettingsRouteTest, TheFreeCellFrameHoldsOnlyTheCellsInPlay) {
  const struct {
    const char* name;
    int width;
    int height;
    bool leftHanded;
  } shapes[] = {{"portrait_right", 1080, 1920, false}, {"portrait_left", 1080, 1920, true},
                {"landscape_right", 1920, 1080, false}, {"landscape_left", 1920, 1080, true}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    storage::PlayerPrefAPI::Get();
    // Set before the game is opened, so these four shapes test a table that begins with two cells;
    // the part after the loop tests a change made during a game.
    storage::GameSettings::instance().cardSlot = 2;
    storage::PlayerPrefAPI::Set();
    OpenAs({0, 0, shape.width, shape.height}, shape.leftHanded, kDeal);
    ExpectTheFreeCellFrameHoldsTheShownCells(std::string("free_cells_2_") + shape.name + ".png");
  }
  storage::PlayerPrefAPI::Get();
  // Back to four cells, so that choosing two in the settings is a real change and asks for
  // confirmation.
  storage::GameSettings::instance().cardSlot = 4;
  storage::PlayerPrefAPI::Set();
  OpenAs({0, 0, 1080, 1920}, false, kDeal);
  OpenSettings();
  TapNode(Settings()->FindDescendant("CardSlot")->FindDescendant("Option1"));
  ASSERT_TRUE(IsOpen("DialogPref"));
  TapNode(Find("DialogPref")->FindDescendant("Buttons")->Child(0));
  RunUntil([this] { return OpenWindows().empty(); });
  ASSERT_EQ(storage::GameSettings::instance().cardSlot, 2);
  ExpectTheFreeCellFrameHoldsTheShownCells("free_cells_2_after_settings.png");
}

TEST_F(SettingsRouteTest, ConfirmingAFreeCellCountDealsANewGame) {
  Open(kDeal);
  // One move makes the old game recognisable: its report says "moves: 1". Without it, the last
  // check would hold even if the old deal were still on the table.
  ASSERT_TRUE(Play(Solution(kDeal)[0]));
  OpenSettings();
  TapNode(Settings()->FindDescendant("CardSlot")->FindDescendant("Option1"));
  ASSERT_TRUE(IsOpen("DialogPref"));
  TapNode(Find("DialogPref")->FindDescendant("Buttons")->Child(0));
  // Confirming closes the dialog and the settings window without further taps, so the test waits
  // for both to be gone before it looks at the new game.
  RunUntil([this] { return OpenWindows().empty(); });
  EXPECT_EQ(storage::GameSettings::instance().cardSlot, 2);
  EXPECT_FALSE(storage::GameSettings::instance().isCriticalChanges);
  EXPECT_EQ(driver->Report().find("moves: 1"), std::string::npos);
}

// Each face set, chosen in its chooser by a tap, is on the table at once and is still the one
// drawn after the game is closed and started again.
class FaceSetRouteTest : public SettingsRouteTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Gives the index of the first group with this name, or -1 when there is none; callers must rule
  // out -1 before using it as an index.
  static int SetNamed(const std::string& name) {
    const auto& groups = storage::ImageSettings::instance().cardFaceGroups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].nameGroup == name) return static_cast<int>(i);
    }
    return -1;
  }
  // Sprites in a set are indexed from 0, hence the subtraction: a card of rank 1 asks for index 0,
  // one of rank 13 for index 12.
  std::string FaceInSet(int set) const {
    const table::CardItem* card = TopOfFirstColumn();
    return storage::ImageSettings::instance().cardFaceGroups[static_cast<std::size_t>(set)].FaceSprite(card->Suit(),
                                                                                                       card->Rank() - 1);
  }
};

TEST_P(FaceSetRouteTest, AChosenFaceSetIsDrawnAndKeptAcrossARestart) {
  const int set = SetNamed(GetParam());
  ASSERT_GE(set, 0) << GetParam() << " is offered";
  Open(kDeal);
  OpenSettings();
  TapNode(Settings()->FindDescendant("CardFace"));
  ASSERT_TRUE(IsOpen("CardFacePref"));
  auto* chooser = Find("CardFacePref")->GetComponent<ui::PictureChooserScreen>();
  // The set's place in the list of groups is also its panel's place in the chooser, so the range
  // is checked before that panel is tapped.
  ASSERT_LT(static_cast<std::size_t>(set), chooser->panelControl.size()) << "the chooser shows the set";
  TapNode(&chooser->panelControl[static_cast<std::size_t>(set)]->GetNode());
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, set);
  // Compared with the set's own picture and not with the earlier one, so the check also holds for
  // a set that was already in use.
  EXPECT_EQ(TopOfFirstColumn()->faceImage->Sprite(), FaceInSet(set));
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("windows") / (std::string("face_chooser_") + GetParam() + ".png")));
  TapNode(Find("CardFacePref")->FindDescendant("Back"));
  TapNode(Settings()->FindDescendant("LeaveButtons")->FindDescendant("Back"));

  Close();
  Open();
  EXPECT_EQ(storage::GameSettings::instance().visualCardFace, set);
  // Both sides are worked out again from the card now on top of the first column, so the check
  // doesn't depend on the cards of the closed game.
  EXPECT_EQ(TopOfFirstColumn()->faceImage->Sprite(), FaceInSet(set));
}

// Each value must equal a group's nameGroup exactly. It also becomes the end of the test's name,
// as in "/LargePrint", so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sets, FaceSetRouteTest, ::testing::Values("Classic", "Modern", "Bold", "LargePrint"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace e2e
