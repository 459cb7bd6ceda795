/*
 * Calls the calendar screen's methods directly to check three things: playing a day, the
 * collection of medals and the nickname editor. For playing, a real GameFlowDispatcher sits
 * between the window manager and two fakes: tableSave logs what is asked of the saved moves, and
 * stage collects the deal numbers. The tests compare those with the settings, the stored
 * preferences and a second LevelManager. The collection tests reuse that wiring, while the
 * nickname tests need just the base fixture. Windows open and close as the world advances, so the
 * tests step it between an action and its check.
 */
#include <functional>
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "FlowFakes.h"

#include "control/GameFlowDispatcher.h"
#include "daily/CalendarIOManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "storage/PrefKeys.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "ui/windows/InputWindowScreen.h"

namespace ui::testing {
namespace {

using daily::CalendarDate;

// Adds the dispatcher and its fakes to the calendar fixture, so that pressing Play runs through to
// a deal number.
class CalendarPlayTest : public CalendarFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the dispatcher is built from its manager and settings.
    CalendarFixture::SetUp();
    manager->services.tableSave = &tableSave;
    flow = std::make_unique<control::GameFlowDispatcher>(Settings(), *manager);
    // The manager gets a plain pointer; the fixture's unique_ptr keeps ownership.
    manager->services.flow = flow.get();
    flow->stageManager = &stage;
  }
  void TearDown() override {
    // The dispatcher goes before the base fixture is torn down, since it was built on that
    // fixture's manager.
    flow.reset();
    CalendarFixture::TearDown();
  }

  // Opens the calendar, picks a day of the shown month and plays it; returns the deal dealt.
  int PlayDay(int day) {
    CalendarScreen* screen = Open();
    screen->OnCellCick(CellOf(day));
    // The count is taken before Play, so the helper can be called several times in one test and
    // still demand exactly one new deal each time.
    const std::size_t before = stage.deals.size();
    screen->OnPlay();
    world.Advance(0.1);
    EXPECT_EQ(stage.deals.size(), before + 1) << "one new game";
    // The expectation above does not stop the function, so an empty list gives -1 rather than a
    // read of back() on an empty vector.
    return stage.deals.empty() ? -1 : stage.deals.back();
  }

  RecordingTableSave tableSave;
  DealingStage stage;
  std::unique_ptr<control::GameFlowDispatcher> flow;
};

TEST_F(CalendarPlayTest, PlayClosesTheCalendarAndDealsTheSelectedDate) {
  auto& s = Settings();
  // Set beforehand so that finding it false later shows that Play reset it.
  s.isGameStarted = true;
  const int deal = PlayDay(7);

  EXPECT_EQ(CalendarWindow(), nullptr);
  EXPECT_TRUE(s.isCalendarGame);
  EXPECT_FALSE(s.isGameStarted);
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 3, 7}));
  EXPECT_EQ(s.calendarTryEarnPoints, 1);
  // The fake logs "Clear" for ClearAllDataCard(false) and "ClearAll" for true, so this also checks
  // that no reset of the daily challenge was requested.
  EXPECT_EQ(tableSave.calls, (std::vector<std::string>{"Clear"})) << "no daily game was in progress";
  // The expected number comes from asking another LevelManager for the same date, not from a
  // literal, so the test holds if the way of choosing seeds changes.
  control::LevelManager levels(s, stage.random);
  EXPECT_EQ(deal, levels.GetAndSaveDailyChallengeSeed(2024, 3, 7, false));
  EXPECT_EQ(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed(), deal);
}

TEST_F(CalendarPlayTest, LeavingADailyGameForAnotherDayKeepsItsMoves) {
  Settings().isCalendarGame = true;
  PlayDay(3);
  // Comparing whole vectors checks the order as well: the daily moves have to be stored before the
  // list is cleared, or there would be nothing left to store.
  EXPECT_EQ(tableSave.calls, (std::vector<std::string>{"UpdateDaily", "Clear"}));
}

TEST_F(CalendarPlayTest, ACompletedDayPlayedAgainDealsTheSameDealAndKeepsItsMark) {
  // The day is dealt once unmarked and once marked and won; neither the mark nor the won flag may
  // change its deal.
  const int first = PlayDay(5);
  // What the controller stores when that game is won.
  Mark(3, 2024, {5});
  Settings().isGameWon = true;

  const int again = PlayDay(5);
  EXPECT_EQ(again, first);
  EXPECT_NE(PlayDay(6), first) << "another date has another deal";

  Open();
  EXPECT_TRUE(Completed(CellOf(5)));
  // The ranking is indexed from zero, so day 5 is entry 4.
  EXPECT_EQ(daily::CalendarIOManager().LoadMonthRanking(3, 2024)[4], 1);
  // Day 6 was dealt but not marked, and day 5 was played twice, so one day of March's 31 counts.
  EXPECT_EQ(View()->progressText->String(), "1/31");
}

TEST_F(CalendarPlayTest, DifferentDatesDealTheirOwnDeals) {
  const int march7 = PlayDay(7);
  Open()->OnPrevMonthClick();
  // CellOf is asked again after the month changes, because a day's cell depends on the month
  // shown: 7 March 2024 is a Thursday, 7 February a Wednesday.
  Screen()->OnCellCick(CellOf(7));
  Screen()->OnPlay();
  world.Advance(0.1);
  EXPECT_EQ(PlayedDate(), (CalendarDate{2024, 2, 7}));
  control::LevelManager levels(Settings(), stage.random);
  EXPECT_EQ(stage.deals.back(), levels.GetAndSaveDailyChallengeSeed(2024, 2, 7, false));
  EXPECT_NE(stage.deals.back(), march7);
}

class CalendarCollectionTest : public CalendarPlayTest {
 protected:
  // Null when the collection is not open, which the tests use to see that it has closed.
  CollectionWindowScreen* Collection() const {
    platform::Node* window = manager->holder->FindChild("CollectionPref");
    return window ? window->GetComponent<CollectionWindowScreen>() : nullptr;
  }
};

TEST_F(CalendarCollectionTest, ShowsTheSixMonthsEndingWithTheShownOneAndTheirMedals) {
  // October 2023 was never shown; November to February were, with 28, 0, 10 and 20 days done.
  MarkRange(11, 2023, 1, 28);
  // Saves December with no days done, unlike October, which has no record at all; both must show
  // no medal.
  Mark(12, 2023, {});
  MarkRange(1, 2024, 1, 10);
  MarkRange(2, 2024, 1, 20);
  Open()->OnCollection();
  world.Advance(1.0);

  CollectionWindowScreen* collection = Collection();
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(collection->headText->String(), "Collection");
  // Oldest first. The calendar opens on March 2024 and five months back is October 2023, so the
  // list crosses a year's end.
  const char* labels[] = {"OCT 2023", "NOV 2023", "DEC 2023", "JAN 2024", "FEB 2024", "MAR 2024"};
  // November has 28 of 30 days and gets gold, January 10 of 31 and bronze, February 20 of 29 and
  // silver. March, the shown month, has no marks yet.
  const char* medals[] = {"Medal_None", "Medal_Gold", "Medal_None", "Medal_Bronze", "Medal_Silver", "Medal_None"};
  for (std::size_t i = 0; i < CollectionWindowScreen::kMonths; ++i) {
    EXPECT_EQ(collection->monthText[i]->String(), labels[i]);
    EXPECT_EQ(collection->medalImage[i]->Sprite(), medals[i]) << labels[i];
  }
  ASSERT_EQ(collection->buttonData.size(), 1u);
  EXPECT_EQ(collection->buttonData[0].name, "Return to Callendar");
  EXPECT_EQ(collection->buttonData[0].color, 1);
}

TEST_F(CalendarCollectionTest, ReturningClosesOnlyTheCollectionAndKeepsTheGameInProgress) {
  Open()->OnCollection();
  world.Advance(1.0);
  ASSERT_NE(Collection(), nullptr);
  // Runs the button's action directly, without a tap; the world then advances so the window can
  // finish closing.
  Collection()->buttonData[0].callback();
  world.Advance(1.0);
  EXPECT_EQ(Collection(), nullptr);
  EXPECT_NE(Screen(), nullptr) << "the calendar stays open under it";
  EXPECT_TRUE(tableSave.calls.empty()) << "looking at medals must not empty the saved moves";
}

class NicknameEditorTest : public CalendarFixture {
 protected:
  // Null when the editor is not open, so the tests can tell an accepted name from a refused one.
  InputWindowScreen* Editor() const {
    platform::Node* window = manager->holder->FindChild("InputPref");
    return window ? window->GetComponent<InputWindowScreen>() : nullptr;
  }
};

TEST_F(NicknameEditorTest, OpensWithTheCurrentNameHintAndButtons) {
  Open()->OnEdit();
  InputWindowScreen* editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->headText->String(), "Enter Your Nickname");
  EXPECT_EQ(editor->hintText->String(), "Enter here...");
  // The calendar's working copy of the name starts as the current name, so saving without typing
  // has something to keep.
  EXPECT_EQ(Screen()->editName, "ID12345");
  // The order matters to the tests below as well as to the player: Cancel is first, Save second.
  ASSERT_EQ(editor->buttonData.size(), 2u);
  EXPECT_EQ(editor->buttonData[0].name, "Cancel");
  EXPECT_EQ(editor->buttonData[0].color, 2);
  EXPECT_EQ(editor->buttonData[1].name, "Save");
  EXPECT_EQ(editor->buttonData[1].color, 1);
}

TEST_F(NicknameEditorTest, SavesLettersAndDigitsRefusesAnythingElseAndKeepsTheOldNameForEmpty) {
  struct Case {
    std::string typed;
    bool accepted;
    std::string stored;
  };
  // Letters and digits pass; a space, an underscore, punctuation and accented letters, given here
  // as UTF-8 bytes, are refused. Empty is accepted but keeps the old name. The stored column is
  // read for accepted cases alone.
  const Case cases[] = {
      {"Ace2024", true, "Ace2024"},  {"", true, "ID12345"},         {"Ace 2024", false, ""},
      {"ace_", false, ""},           {"J\xc3\xa9r\xc3\xb4me", false, ""}, {"x!", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE('"' + c.typed + '"');
    // Every round starts from the same name with no stored key. A key found afterwards was
    // therefore written by this round, even for empty input, where the stored value equals the old
    // name.
    Settings().playerName = "ID12345";
    store.DeleteKey(storage::PrefKeys::Name);
    const int flushes = store.flushes;
    CalendarScreen* screen = Open();
    screen->OnEdit();
    world.Advance(1.0);
    ASSERT_NE(Editor(), nullptr);
    // Hands over the text as the input window would; OnSave then decides whether the name is
    // accepted.
    Editor()->inputCallback(c.typed);
    screen->OnSave();
    world.Advance(1.0);
    if (c.accepted) {
      EXPECT_EQ(Editor(), nullptr) << "the editor closes";
      EXPECT_EQ(Settings().playerName, c.stored);
      EXPECT_EQ(store.GetString(storage::PrefKeys::Name), c.stored);
      // Compared with the count from before the round, so it shows that the save was also flushed.
      EXPECT_GT(store.flushes, flushes);
    } else {
      EXPECT_NE(Editor(), nullptr) << "a refused name leaves the editor open";
      EXPECT_EQ(Settings().playerName, "ID12345");
      EXPECT_FALSE(store.HasKey(storage::PrefKeys::Name));
      // A refused name leaves the editor up, so it is cancelled here before the next round opens
      // its own.
      screen->OnCancel();
      world.Advance(1.0);
      EXPECT_EQ(Editor(), nullptr);
    }
    EXPECT_NE(Screen(), nullptr) << "the calendar stays open";
    screen->OnClose();
    world.Advance(0.1);
  }
}


// The collection and the nickname editor open over the calendar and call it back; the calendar
// may go before them (a scene change takes the window stack's holder down newest first).
TEST_F(NicknameEditorTest, WindowsOpenedByTheCalendarDoNothingOnceItIsGone) {
  struct Case {
    const char* name;
    std::function<void(CalendarScreen&)> open;
    // Types into the window (where it takes text) and presses every button it has.
    std::function<void(platform::Node&)> use;
  };
  const Case cases[] = {
      {"collection", [](CalendarScreen& s) { s.OnCollection(); },
       [](platform::Node& window) {
         for (const ResultButtonData& button : window.GetComponent<CollectionWindowScreen>()->buttonData) button.callback();
       }},
      {"nickname editor", [](CalendarScreen& s) { s.OnEdit(); },
       [](platform::Node& window) {
         auto* editor = window.GetComponent<InputWindowScreen>();
         editor->inputCallback("Ace2024");
         for (const ResultButtonData& button : editor->buttonData) button.callback();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*Open());
    world.Advance(1.0);
    // Two windows are expected, the calendar and the one it opened; the last in the list is the
    // newer.
    const std::vector<std::string> windows = manager->OpenWindows();
    ASSERT_EQ(windows.size(), 2u);
    platform::Node* child = manager->holder->FindChild(windows.back());
    ASSERT_NE(child, nullptr);

    // Destroys the calendar's node directly instead of closing it through the manager, so the
    // child's callbacks now outlive the screen they were made for.
    CalendarWindow()->Destroy();
    c.use(*child);
    world.Advance(1.0);

    // The editor case typed "Ace2024" and pressed Save; the unchanged name shows that neither
    // reached the settings.
    EXPECT_EQ(Settings().playerName, "ID12345");
    EXPECT_NE(manager->holder->FindChild(windows.back()), nullptr) << "nothing closed it";
    // Two closes for the two windows opened, so the next case starts with none.
    manager->Close();
    manager->Close();
    world.Advance(1.0);
  }
}
}  // namespace
}  // namespace ui::testing
