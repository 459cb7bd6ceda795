/*
 * Drives the settings window as a player would and checks what its controls do to the settings in
 * memory, to the stored record, to the table behind and to the windows on top. The fixture opens
 * the window, turns to a control's page, taps it and presses the buttons of the question that may
 * follow. A tap or a direct call of a handler changes Settings(), and Stored() reads back what was
 * written, so the two can be compared separately. Services such as the tablet flag are put in
 * place before the window opens. The last tests cover the feedback mail, from the escaping of its
 * text to the body with the device's details.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "support/SettingsPages.h"
#include "platform/NativeDialog.h"
#include "platform/SqlitePrefStore.h"
#include "support/TempFolder.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/MotionSpeed.h"
#include "storage/PrefKeys.h"
#include "ui/widgets/ToggleVis.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/SettingsScreen.h"

namespace ui {
namespace {

using testing::UiFixture;

// Each switch of the window: its row, the setting it shows and where the record keeps it.
struct Switch {
  // Also the key given to SwitchOf, so it has to match the row's name in the window.
  const char* row;
  bool storage::GameSettings::*setting;
  bool storage::RecordPref::*stored;
};

// Shared by the test of the shown value and the test of the stored one, so a switch added here is
// covered by both.
const Switch kSwitches[] = {
    {"Sound", &storage::GameSettings::isSoundSet, &storage::RecordPref::isSoundSet},
    {"TapToMove", &storage::GameSettings::isAutoTapMoveSet, &storage::RecordPref::isAutoTapMoveSet},
    {"AutoHint", &storage::GameSettings::isAutoHintSet, &storage::RecordPref::isAutoHintSet},
    {"HighLight", &storage::GameSettings::isHighLightFreeCards, &storage::RecordPref::isHighLightFreeCards},
    {"Effects", &storage::GameSettings::isEffectSet, &storage::RecordPref::isEffectSet},
    {"ViewScore", &storage::GameSettings::isMoveTimeSet, &storage::RecordPref::isMoveTimeSet},
    {"LeftHand", &storage::GameSettings::isHandSet, &storage::RecordPref::isHandSet},
    {"AutoComplete", &storage::GameSettings::isAutoCompleteSet, &storage::RecordPref::isAutoCompleteSet},
    {"WinnableMark", &storage::GameSettings::isWinnableMarkSet, &storage::RecordPref::isWinnableMarkSet},
    {"SafeMovesHome", &storage::GameSettings::isSafeMovesHomeSet, &storage::RecordPref::isSafeMovesHomeSet},
    {"DailyReminders", &storage::GameSettings::isDailyRemindersSet, &storage::RecordPref::isDailyRemindersSet},
    {"WarnLosingMove", &storage::GameSettings::isWarnLosingMoveSet, &storage::RecordPref::isWarnLosingMoveSet},
};

class SettingsScreenTest : public UiFixture {
 protected:
  SettingsScreen* Open() {
    manager->ShowSettings();
    host.Advance(0.5);
    platform::Node* window = Find(SettingsScreen::kTemplate);
    return window ? window->GetComponent<SettingsScreen>() : nullptr;
  }
  // The settings record as it was last stored.
  storage::RecordPref Stored() {
    // A record that is missing or cannot be read comes back as a default RecordPref. A comparison
    // therefore proves a write only when the expected value differs from the default.
    const auto record = storage::PlayerPrefAPI::ParseSetting(store.GetString(storage::PrefKeys::Setting));
    return record ? record->settings : storage::RecordPref{};
  }
  // N is taken from the array, so the sets of three marks and the four of the motion speed share
  // this function.
  template <std::size_t N>
  std::vector<bool> Shown(const std::array<platform::Node*, N>& marks) {
    std::vector<bool> shown;
    for (platform::Node* mark : marks) shown.push_back(mark->ActiveSelf());
    return shown;
  }
  // A control of a row as the player reaches it: its page turned to first.
  void TapControl(SettingsScreen& screen, const std::string& row, const std::string& control) {
    // The control is searched for inside its row because names repeat: both CardSlot and
    // MotionSpeed have an Option0. The row itself must exist, as only the control is checked.
    platform::Node* node = screen.GetNode().FindDescendant(row)->FindDescendant(control);
    ASSERT_NE(node, nullptr);
    if (platform::Node* chip = test_support::SettingsPageChipFor(node)) Tap(*chip);
    Tap(*node);
    host.Advance(0.5);
  }
  // The dialog's buttons in order: the confirming one first, Cancel second.
  void TapButton(int index) {
    platform::Node* dialog = Find("DialogPref");
    ASSERT_NE(dialog, nullptr);
    Tap(*dialog->FindDescendant("Buttons")->Child(static_cast<std::size_t>(index)));
    host.Advance(0.5);
  }
};

TEST_F(SettingsScreenTest, EachSwitchShowsItsSettingAndATapFlipsIt) {
  // Every switch starts opposite to the default, so a switch wired to the wrong setting shows.
  for (const Switch& c : kSwitches) Settings().*c.setting = !(Settings().*c.setting);
  // Opened after the settings were changed, so the switches are built from the flipped values.
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  for (const Switch& c : kSwitches) {
    SCOPED_TRACE(c.row);
    ToggleVis* toggle = screen->SwitchOf(c.row);
    ASSERT_NE(toggle, nullptr);
    const bool before = Settings().*c.setting;
    EXPECT_EQ(toggle->GetValue(), before);
    EXPECT_EQ(toggle->onObject->ActiveSelf(), before);
    EXPECT_EQ(toggle->offObject->ActiveSelf(), !before);
    Tap(toggle->GetNode());
    EXPECT_EQ(Settings().*c.setting, !before);
    EXPECT_EQ(toggle->onObject->ActiveSelf(), !before);
  }
}

// A switch whose change shows on the table reaches it through the window services, with nothing
// else called; the others leave the table alone.
TEST_F(SettingsScreenTest, ASwitchTellsTheTableBehindWhatChanged) {
  // One recorder serves as both the look and the stage, so calls to the two land in one list in
  // the order they were made. That is how LeftHand can be checked as look first and free cells
  // second.
  testing::RecordingTable table;
  manager->services.tableLook = &table;
  manager->services.stage = &table;
  struct Case {
    const char* row;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"HighLight", {"dimming"}},      {"ViewScore", {"look"}},        {"LeftHand", {"look", "free cells"}},
      {"AutoComplete", {"auto-complete"}}, {"Sound", {}},              {"Effects", {}},
      {"WinnableMark", {}},            {"DailyReminders", {}},
  };
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    table.calls.clear();
    Tap(screen->SwitchOf(c.row)->GetNode());
    EXPECT_EQ(table.calls, c.calls);
  }
  // Leaving shows the look once more, whatever changed.
  table.calls.clear();
  screen->OnBack();
  EXPECT_EQ(table.calls, (std::vector<std::string>{"look"}));
}

// Choosing daily reminders here counts as the answer: the won challenge does not ask again.
TEST_F(SettingsScreenTest, TheRemindersSwitchIsTheAnswerToTheQuestion) {
  Settings().isRemindersAsked = false;
  SettingsScreen* screen = Open();
  Tap(screen->SwitchOf("DailyReminders")->GetNode());
  EXPECT_TRUE(Settings().isRemindersAsked);
  // The answer is in the record while the window is still open; leaving is not needed to keep it.
  EXPECT_TRUE(Stored().isRemindersAsked);
}

TEST_F(SettingsScreenTest, LeavingStoresEverySwitchChange) {
  SettingsScreen* screen = Open();
  const bool tap = Settings().isAutoTapMoveSet;
  Tap(screen->SwitchOf("TapToMove")->GetNode());
  screen->OnBack();
  host.Advance(0.5);
  EXPECT_EQ(Stored().isAutoTapMoveSet, !tap);
  EXPECT_EQ(Find(SettingsScreen::kTemplate), nullptr);
}

// Each switch is written as it is tapped, while the window stays open: a game killed then keeps
// it. A second connection to the same file reads what a new process would.
TEST_F(SettingsScreenTest, EverySwitchIsInTheStoreTheMomentItIsTapped) {
  // Declared before the store that lives in it: locals are destroyed in reverse order, so the
  // store object goes before its folder does.
  platform::testing::TempFolder folder;
  platform::SqlitePrefStore live(folder / "prefs.sqlite");
  storage::PlayerPrefAPI::UseStore(&live);
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  for (const Switch& c : kSwitches) {
    SCOPED_TRACE(c.row);
    ToggleVis* toggle = screen->SwitchOf(c.row);
    ASSERT_NE(toggle, nullptr);
    const bool before = toggle->GetValue();
    Tap(toggle->GetNode());
    // Opened anew for every switch, after its tap, so it can see only what has reached the file.
    // Read-only access keeps the check from changing what it measures.
    const platform::SqlitePrefStore reopened(folder / "prefs.sqlite", platform::SqlitePrefStore::Access::ReadOnly);
    const auto record = storage::PlayerPrefAPI::ParseSetting(reopened.GetString(storage::PrefKeys::Setting));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->settings.*c.stored, !before);
  }
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
  // The local store is destroyed when the test ends, so the API is pointed back at the fixture's
  // store before that.
  storage::PlayerPrefAPI::UseStore(&store);
}

TEST_F(SettingsScreenTest, CardSlotMarksHideExactlyTheCurrentChoice) {
  struct Case {
    int cardSlot;
    std::vector<bool> shown;
  };
  // The marks stand for 1, 2 and 4 in order, and the hidden one is the choice: 2 gives shown,
  // hidden, shown. A count of 3 has no mark of its own and hides the one for 4.
  const Case cases[] = {{1, {false, true, true}}, {2, {true, false, true}}, {4, {true, true, false}},
                        {3, {true, true, false}}};
  SettingsScreen* screen = Open();
  for (const Case& c : cases) {
    // Set directly and redrawn by hand, which tries every value without the question that a tap on
    // the row brings up.
    Settings().cardSlot = c.cardSlot;
    screen->ShowCardSlot();
    EXPECT_EQ(Shown(screen->cardSlotObj), c.shown) << c.cardSlot;
  }
}

TEST_F(SettingsScreenTest, EachMotionSpeedIsMarkedAndStoredTheMomentItIsChosen) {
  struct Case {
    int option;  // left to right
    storage::MotionSpeed speed;
  };
  // Starting from Normal, each case differs from the one before, so each tap is a real change;
  // Normal itself is tried last, once another speed is in force.
  const Case cases[] = {{0, storage::MotionSpeed::Off},
                        {3, storage::MotionSpeed::Slow},
                        {1, storage::MotionSpeed::Fast},
                        {2, storage::MotionSpeed::Normal}};
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Shown(screen->motionSpeedObj), (std::vector<bool>{false, false, true, false})) << "Normal at first";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    TapControl(*screen, "MotionSpeed", "Option" + std::to_string(c.option));
    EXPECT_EQ(storage::ChosenMotionSpeed(), c.speed);
    EXPECT_EQ(Stored().motionSpeed, static_cast<int>(c.speed));
    // Here the chosen one is the mark that shows, the reverse of the card slot marks. The
    // parentheses make four values of false; option 3 then gives false, false, false, true.
    std::vector<bool> marked(4, false);
    marked[static_cast<std::size_t>(c.option)] = true;
    EXPECT_EQ(Shown(screen->motionSpeedObj), marked);
  }
}

// Upright the rows take two pages: the play options on the first, the look and the rest on the
// second; a chip shows its page alone, and a turned window keeps the page it showed.
TEST_F(SettingsScreenTest, TheChipsTurnThePagesAndATurnedWindowKeepsItsPage) {
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->PageCount(), 2u);
  const platform::Node* panel = screen->GetNode().FindDescendant("Panel");
  const auto shown = [panel](const char* row) { return panel->FindDescendant(row)->ActiveInHierarchy(); };
  EXPECT_EQ(screen->PageOf("Sound"), 0u);
  EXPECT_EQ(screen->PageOf("MotionSpeed"), 0u);
  EXPECT_EQ(screen->PageOf("CardSlot"), 1u);
  EXPECT_EQ(screen->PageOf("LeaveButtons"), 1u);
  EXPECT_TRUE(shown("Sound"));
  EXPECT_FALSE(shown("Pictures"));

  // Chips are numbered from 1, pages and marks from 0: Chip2 brings up page 1, and Mark1 shows it.
  Tap(*panel->FindDescendant("Pager")->FindChild("Chip2"));
  host.Advance(0.2);
  EXPECT_EQ(screen->CurrentPage(), 1u);
  EXPECT_FALSE(shown("Sound"));
  EXPECT_TRUE(shown("Pictures"));
  EXPECT_TRUE(panel->FindDescendant("Pager")->FindChild("Mark1")->ActiveSelf());
  EXPECT_FALSE(panel->FindDescendant("Pager")->FindChild("Mark0")->ActiveSelf());

  // Landscape: two columns, still two pages here, and the second one stays in front.
  host.Resize(kHeight, kWidth);
  host.Advance(0.6);
  panel = screen->GetNode().FindDescendant("Panel");
  EXPECT_EQ(screen->CurrentPage(), 1u);
  EXPECT_TRUE(shown("Pictures"));
  EXPECT_FALSE(shown("Sound"));
  // Every row sits on a page, whatever the shape.
  for (const char* row : {"Sound", "DailyReminders", "MotionSpeed", "CardSlot", "Orientation", "Pictures",
                          "ScoreButtons", "HelpButtons", "LeaveButtons"}) {
    EXPECT_LT(screen->PageOf(row), screen->PageCount()) << row;
  }
}

// Page Down and Page Up, the wheel and a sideways swipe over the window turn the pages too, never
// past the first or the last; with a question over the window the keys are the question's.
TEST_F(SettingsScreenTest, KeysTheWheelAndASwipeTurnThePages) {
  SettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->PageCount(), 2u);
  // Over the gap between the last switch and the page chips: the panel, no control.
  const platform::Vec2 panelSpot{static_cast<float>(kWidth) / 2, static_cast<float>(kHeight) * 0.75f};
  struct Step {
    const char* what;
    std::function<void()> act;
    std::size_t page;
  };
  // The steps run in this order on one window, and each starts on the page the last one left. The
  // expected pages 0, 1, 1, 0 cover the keys with both ends, then 1, 0 the wheel, 1, 0 the swipes
  // and 0 the slanted drag.
  const Step steps[] = {
      {"Page Up on the first page", [this] { host.Key(platform::Key::PageUp); }, 0},
      {"Page Down", [this] { host.Key(platform::Key::PageDown); }, 1},
      {"Page Down on the last page", [this] { host.Key(platform::Key::PageDown); }, 1},
      {"Page Up", [this] { host.Key(platform::Key::PageUp); }, 0},
      {"the wheel towards the player", [&] { host.Wheel(panelSpot, -1); }, 1},
      {"the wheel away", [&] { host.Wheel(panelSpot, 1); }, 0},
      {"a swipe to the left", [&] { host.Drag(panelSpot, {panelSpot.x - 500, panelSpot.y}); }, 1},
      {"a swipe to the right", [&] { host.Drag({panelSpot.x - 500, panelSpot.y}, panelSpot); }, 0},
      {"a drag mostly upwards", [&] { host.Drag(panelSpot, {panelSpot.x - 250, panelSpot.y - 600}); }, 0},
  };
  // The slanted drag moves 250 sideways and 600 up, so it does not count as a swipe. It begins on
  // page 0, where a swipe to the left would have turned to page 1.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    host.Advance(0.2);
    EXPECT_EQ(screen->CurrentPage(), step.page);
  }
  // Asked on page 0, where Page Down would turn the page if the window still got the key.
  screen->OnScoringReset();
  host.Advance(0.5);
  ASSERT_TRUE(manager->IsOpen("DialogPref"));
  host.Key(platform::Key::PageDown);
  host.Advance(0.2);
  EXPECT_EQ(screen->CurrentPage(), 0u) << "the question over the window has the keys";
}

TEST_F(SettingsScreenTest, OrientationChoiceIsMarkedAndStored) {
  manager->services.isTablet = [] { return true; };
  SettingsScreen* screen = Open();
  EXPECT_TRUE(screen->orientationSettingsPanel->ActiveSelf());
  struct Case {
    int value;
    storage::OrientationType type;
    std::vector<bool> shown;
  };
  // The marks stand for portrait, landscape and auto, while the values count auto, portrait,
  // landscape, so value 0 shows the third mark. A value of 7, past the named ones, is taken as
  // LandSpace.
  const Case cases[] = {{0, storage::OrientationType::Auto, {false, false, true}},
                        {1, storage::OrientationType::Portrait, {true, false, false}},
                        {2, storage::OrientationType::LandSpace, {false, true, false}},
                        {7, storage::OrientationType::LandSpace, {false, true, false}}};
  for (const Case& c : cases) {
    screen->OnOrientation(c.value);
    EXPECT_EQ(Settings().orientationType, c.type) << c.value;
    EXPECT_EQ(Shown(screen->orientationObj), c.shown) << c.value;
  }
}

TEST_F(SettingsScreenTest, WithoutATabletTheOrientationOptionsStayHidden) {
  manager->services.isTablet = [] { return false; };
  EXPECT_FALSE(Open()->orientationSettingsPanel->ActiveSelf());
}

TEST_F(SettingsScreenTest, CancellingAFreeCellChangeRestoresTheCountAndItsMark) {
  Settings().cardSlot = 4;
  SettingsScreen* screen = Open();
  TapControl(*screen, "CardSlot", "Option0");
  // The new count is in force while the question is still open; the dialog decides only whether it
  // stays.
  EXPECT_EQ(Settings().cardSlot, 1);
  EXPECT_EQ(TextOf(Find("DialogPref")->FindDescendant("Title")), "CHANGE SETTING");
  TapButton(1);
  EXPECT_EQ(Settings().cardSlot, 4);
  EXPECT_EQ(Shown(screen->cardSlotObj), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(Settings().isCriticalChanges);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
}

// During a daily challenge the draw is the one the challenge was chosen with: leaving with
// another stops at a dialog whose Close puts it back; the next Back leaves.
TEST_F(SettingsScreenTest, LeavingADailyChallengeWithAnotherDrawStopsAtTheGuard) {
  // The challenge was chosen with one card and the setting now says otherwise, which is the
  // mismatch the guard looks for. All three values are set before the window opens.
  Settings().isCalendarGame = true;
  Settings().calendarIsOneCardSet = true;
  Settings().isOneCardSet = false;
  SettingsScreen* screen = Open();
  TapControl(*screen, "LeaveButtons", "Back");
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate, "DialogPref"}));
  EXPECT_EQ(TextOf(Find("DialogPref")->FindDescendant("Title")), "CAN NOT BE CHANGED!");
  ASSERT_EQ(Find("DialogPref")->FindDescendant("Buttons")->ChildCount(), 1u);
  // This dialog has a single button, so index 0 is Close here, not a confirmation of the new draw.
  TapButton(0);
  EXPECT_TRUE(Settings().isOneCardSet);
  EXPECT_TRUE(Stored().isOneCardSet);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
  TapControl(*screen, "LeaveButtons", "Back");
  EXPECT_TRUE(manager->OpenWindows().empty());
}

TEST_F(SettingsScreenTest, OutsideADailyChallengeTheDrawNeverHoldsTheWindow) {
  // The same mismatch as in the guard's test, with only the calendar flag off, so that flag is
  // what makes the window hold. The draw must also stay as the player set it.
  Settings().isCalendarGame = false;
  Settings().calendarIsOneCardSet = true;
  Settings().isOneCardSet = false;
  Open()->OnBack();
  host.Advance(0.5);
  EXPECT_TRUE(manager->OpenWindows().empty());
  EXPECT_FALSE(Settings().isOneCardSet);
}

TEST_F(SettingsScreenTest, ResettingCumulativeScoresAsksFirst) {
  Settings().scoreComulativeVegasOne = 40;
  Settings().scoreComulativeVegasThree = 90;
  SettingsScreen* screen = Open();
  screen->OnScoringReset();
  host.Advance(0.5);
  // Cancel comes first: the score still stands at 40 afterwards, so asking alone clears nothing.
  // Confirming the second question then clears both totals.
  TapButton(1);
  EXPECT_EQ(Settings().scoreComulativeVegasOne, 40);
  screen->OnScoringReset();
  host.Advance(0.5);
  TapButton(0);
  EXPECT_EQ(Settings().scoreComulativeVegasOne, 0);
  EXPECT_EQ(Settings().scoreComulativeVegasThree, 0);
  EXPECT_EQ(Stored().scoreComulativeVegasOne, 0);
}

// The system's dialog as the desktop has it: remembers what it was asked and answers when told.
class AnsweringDialog : public platform::INativeDialog {
 public:
  void Show(const platform::DialogText& text, std::function<void()>) override { shown.push_back(text.title); }
  // Keeps the callback instead of calling it, so a test sees the state before the answer. A new
  // question replaces the last callback, so confirm answers the latest one.
  void Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) override {
    asked.push_back(text);
    confirm = std::move(onConfirm);
  }
  std::vector<std::string> shown;
  std::vector<platform::ChoiceText> asked;
  std::function<void()> confirm;
};

TEST_F(SettingsScreenTest, PrivacyPolicyAndFeedbackAskTheSystemDialogFirst) {
  AnsweringDialog dialog;
  manager->services.nativeDialog = &dialog;
  int policies = 0;
  std::vector<std::string> opened;
  manager->services.openPrivacyPolicy = [&policies] { ++policies; };
  manager->services.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
  SettingsScreen* screen = Open();
  struct Case {
    void (SettingsScreen::*handler)();
    bool desktop;  // a phone's questions say tap and name its apps
    platform::ChoiceText text;
  };
  const Case cases[] = {
      {&SettingsScreen::OnPrivacyPolicy, false,
       {"Privacy Policy",
        "Continue to view Privacy Policy?\n\nTap 'Privacy Policy' to launch the Browser app and view.",
        "Privacy Policy", "Cancel"}},
      {&SettingsScreen::OnContactUs, false,
       {"We appreciate your feedback",
        "Your feedback is very important to us!\n\nTap 'Write Email' to launch the Mail app to send us feedback",
        "Write Email", "Cancel"}},
      {&SettingsScreen::OnPrivacyPolicy, true,
       {"Privacy Policy", "Continue to view Privacy Policy?\n\nClick 'Privacy Policy' to open it in your web browser.",
        "Privacy Policy", "Cancel"}},
      {&SettingsScreen::OnContactUs, true,
       {"We appreciate your feedback",
        "Your feedback is very important to us!\n\nClick 'Write Email' to write to us from your mail program.",
        "Write Email", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.title + (c.desktop ? " (desktop)" : " (phone)"));
    // Switched while the window stays open, so the wording has to be chosen at the moment of
    // asking.
    manager->services.desktop = c.desktop;
    dialog.asked.clear();
    (screen->*c.handler)();
    host.Advance(0.5);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].title, c.text.title);
    EXPECT_EQ(dialog.asked[0].message, c.text.message);
    EXPECT_EQ(dialog.asked[0].confirm, c.text.confirm);
    EXPECT_EQ(dialog.asked[0].cancel, c.text.cancel);
    // The question is the system's: no window of the game's own opens for it.
    EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
  }
  // Four questions have been asked and none confirmed, so nothing may have been opened yet.
  EXPECT_EQ(policies, 0);
  EXPECT_TRUE(opened.empty());
  // Answered now: the last question was the feedback mail.
  dialog.confirm();
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 looks only at the start, so a result of 0 means the opened text begins
  // with this prefix.
  EXPECT_EQ(opened[0].rfind("mailto:?subject=Freecell%20Feedback%2FSuggestion&body=", 0), 0u);
  screen->OnPrivacyPolicy();
  dialog.confirm();
  EXPECT_EQ(policies, 1);
}

TEST_F(SettingsScreenTest, WithoutASystemDialogTheGameAsksInItsOwnWindow) {
  int policies = 0;
  manager->services.openPrivacyPolicy = [&policies] { ++policies; };
  SettingsScreen* screen = Open();
  // No native dialog is set in this test, so the question opens as DialogPref. Either button
  // closes it and leaves the settings window; only the first one opens the policy.
  screen->OnPrivacyPolicy();
  host.Advance(0.5);
  EXPECT_EQ(TextOf(Find("DialogPref")->FindDescendant("Title")), "Privacy Policy");
  TapButton(1);
  EXPECT_EQ(policies, 0);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
  screen->OnPrivacyPolicy();
  host.Advance(0.5);
  TapButton(0);
  EXPECT_EQ(policies, 1);
  EXPECT_EQ(manager->OpenWindows(), (std::vector<std::string>{SettingsScreen::kTemplate}));
}

TEST_F(SettingsScreenTest, FeedbackMailIsEscapedWithoutARecipient) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A space becomes %20, not a plus. In x&body=y the & and = must be escaped, or the mail program
  // would read a second body field. The accented letter is two bytes in UTF-8 and each is escaped
  // on its own, giving %C3%A9. Letters, digits and the signs - _ . ~ stay as they are, and an
  // empty text stays empty.
  const Case cases[] = {
      {"Freecell Feedback/Suggestion", "Freecell%20Feedback%2FSuggestion"},
      {"a+b", "a%2Bb"},
      {"x&body=y", "x%26body%3Dy"},
      {"line\n\nnext", "line%0A%0Anext"},
      {"caf\xC3\xA9", "caf%C3%A9"},
      {"A-z_0.9~", "A-z_0.9~"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsScreen::MyEscapeURL(c.text), c.escaped) << c.text;
  // Subject and body are escaped each on its own, while the ? and & that join them stay as they
  // are.
  EXPECT_EQ(SettingsScreen::FeedbackMailto("a b", "1+1"), "mailto:?subject=a%20b&body=1%2B1");
}

TEST_F(SettingsScreenTest, WriteEmailOpensTheEscapedMail) {
  std::vector<std::string> opened;
  manager->services.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
  // The body of the mail comes from this service. In App Version: 1.0 the colon becomes %3A, each
  // space %20, and the dot stays.
  manager->services.feedbackBody = [] { return std::string("App Version: 1.0"); };
  SettingsScreen* screen = Open();
  screen->OnContactUs();
  host.Advance(0.5);
  TapButton(1);
  EXPECT_TRUE(opened.empty());
  screen->OnContactUs();
  host.Advance(0.5);
  TapButton(0);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "mailto:?subject=Freecell%20Feedback%2FSuggestion&body=App%20Version%3A%201.0");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// FeedbackBody needs only the filled struct, so this runs without the window fixture. Each field
// gets a different value, so two swapped ones would show.
TEST(SettingsFeedback, TheBodyNamesTheGameAndTheDeviceInItsBlock) {
  SettingsScreen::FeedbackInfo info;
  info.version = "1.2.3";
  info.language = "German";
  info.model = "x86_64";
  info.os = "Linux 6.1";
  const std::string body = SettingsScreen::FeedbackBody(info);
  // Nothing follows adid here, as the test gives no value for it. Position 0 makes this a check of
  // the start of the body.
  EXPECT_EQ(body.rfind("\n\n________\n\nPlease Do Not Modify This\n\nApp Version: 1.2.3\n\nadid: \n\n", 0), 0u);
  EXPECT_NE(body.find("\n\nlanguage: German\n\nModel: x86_64\n\nOS: Linux 6.1\n\n"), std::string::npos);
  // Two line breaks and eight underscores make the ten characters, so the block has to close the
  // body with nothing after it.
  EXPECT_EQ(body.substr(body.size() - 10), "\n\n________");
}

}  // namespace
}  // namespace ui
