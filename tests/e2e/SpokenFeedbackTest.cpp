#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/input/Keys.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"
#include "support/RecordingSpeech.h"
#include "ui/FocusRing.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

using platform::Key;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using test_support::RecordingSpeech;

// Deal 1, bottom card first: column 8 is 5H 3H 3C 7S 7D TC, column 5 5D AD JS 4H 8H 6C; its
// solution starts 8a, 87, 57, 85, then moves the run 8H 7S from column 5 onto column 2's 9C.
constexpr int kDeal = 1;

struct Language {
  const char* code;
  const char* speechLanguage;
  const char* winnable;
  const char* column8;
  const char* tenToCell;
  const char* column5;
  const char* runMove;
  const char* refused;
  const char* countersStart;
  const char* autoStart;
};

const Language kEnglish{"EN",
                        "en",
                        "This game can be won",
                        "column 8: ten of clubs on seven of diamonds, 1 card can move",
                        "ten of clubs from column 8 to free cell 1",
                        "column 5: seven of spades on eight of hearts, 2 cards can move",
                        "eight of hearts and the cards on it, 2 in all, from column 5 to column 2",
                        "That move is not allowed",
                        "Moves: 5. Time: ",
                        "Auto: "};
const Language kGerman{"DE",
                       "de",
                       "Dieses Spiel ist zu gewinnen",
                       "Reihe 8: Kreuz Zehn auf Karo Sieben, 1 Karte kann ziehen",
                       "Kreuz Zehn von Reihe 8 auf freie Zelle 1",
                       "Reihe 5: Pik Sieben auf Herz Acht, 2 Karten können ziehen",
                       "Herz Acht mit den Karten darauf, 2 insgesamt, von Reihe 5 auf Reihe 2",
                       "Dieser Zug ist nicht erlaubt",
                       "Züge: 5. Zeit: ",
                       "Auto: "};

class SpokenFeedbackTest : public GameFixture {
 protected:
  SpokenFeedbackTest() { speech = &recorded; }

  // Deal 1 with spoken feedback switched on, in the language of this code.
  void OpenSpoken(const std::string& languageCode) {
    store.SetString(storage::PrefKeys::CurrentLanguage, languageCode);
    Open(kDeal, [] { storage::GameSettings::instance().isSpokenFeedbackSet = true; });
  }
  // Text of a node of the open window named so, as drawn.
  std::string WindowText(const std::string& window, const std::string& node) const {
    platform::Node* shown = Find(window);
    platform::Node* found = shown ? game::GameDriver::ShownDescendant(*shown, node) : nullptr;
    auto* text = found ? found->GetComponent<platform::Text>() : nullptr;
    return text ? text->String() : "<none>";
  }

  RecordingSpeech recorded;
};

class SpokenDealTest : public SpokenFeedbackTest, public ::testing::WithParamInterface<Language> {};

// A whole deal by keys, drags and auto-complete, heard as a player who can't see the table
// hears it: the verdict, the places named and what they hold, each move, a refusal, the counters
// on I and the result, all in the player's language.
TEST_P(SpokenDealTest, AWholeDealIsHeardInThePlayersLanguage) {
  const Language& l = GetParam();
  OpenSpoken(l.code);
  WaitForVerdict();
  EXPECT_EQ(recorded.Last(), l.winnable);

  driver->Keys({Key::Num8});
  EXPECT_EQ(recorded.Last(), l.column8);
  driver->Keys({Key::A});
  EXPECT_EQ(recorded.Last(), l.tenToCell);
  driver->Keys({Key::Num8, Key::Num7, Key::Num5, Key::Num7, Key::Num8, Key::Num5});
  EXPECT_EQ(Stage().managerLogic->moves, 4);
  driver->Keys({Key::Num5});
  EXPECT_EQ(recorded.Last(), l.column5);
  driver->Keys({Key::Num2});
  EXPECT_EQ(recorded.Last(), l.runMove);
  // Column 1's six of spades can't go onto column 3's two of hearts.
  driver->Keys({Key::Num1, Key::Num3});
  EXPECT_EQ(recorded.Last(), l.refused);
  driver->Keys({Key::I});
  const ui::StatusBar& bar = app->Hud().statusBars.front();
  EXPECT_THAT(recorded.Last(), StartsWith(l.countersStart));
  EXPECT_THAT(recorded.Last(), HasSubstr(std::to_string(bar.score())));

  // The rest by drags until the table offers to finish itself: each move is said.
  const auto solution = Solution(kDeal);
  std::size_t next = 5;
  for (; next < solution.size() && !driver->AutoCompleteShown(); ++next) {
    const std::size_t before = recorded.said.size();
    ASSERT_TRUE(Play(solution[next])) << "move " << next + 1;
    driver->Settle();
    EXPECT_GT(recorded.said.size(), before) << "move " << next + 1 << " was not said";
  }
  ASSERT_TRUE(driver->AutoCompleteShown()) << "the deal never offered auto-complete";
  const std::size_t beforeAuto = recorded.said.size();
  ASSERT_TRUE(driver->AutoComplete());
  RunUntil([this] { return IsOpen("ResultPref"); }, 60.0);
  driver->Settle();
  host->Advance(0.1);

  std::vector<std::string> automatic;
  for (const std::string& text : recorded.Texts(beforeAuto)) {
    if (text.rfind(l.autoStart, 0) == 0) automatic.push_back(text);
  }
  EXPECT_FALSE(automatic.empty()) << "auto-complete's moves were not said";
  // The result is said with all it shows: its title and the moves of the game.
  EXPECT_THAT(recorded.Last(), HasSubstr(WindowText("ResultPref", "Title")));
  EXPECT_THAT(recorded.Last(), HasSubstr(std::to_string(Stage().managerLogic->moves)));
  EXPECT_THAT(recorded.Languages(), Each(std::string(l.speechLanguage)));
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenDealTest, ::testing::Values(kEnglish, kGerman),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(SpokenFeedbackTest, HintsAndASolutionPlayedOutAreSaidAsSuch) {
  OpenSpoken("EN");
  WaitForVerdict();
  driver->Hint();
  EXPECT_THAT(recorded.Last(), StartsWith("Hint: "));
  EXPECT_EQ(Stage().managerLogic->moves, 0) << "a hint shows a move, it plays none";

  const std::size_t before = recorded.said.size();
  std::string error;
  ASSERT_TRUE(driver->SolveFromHere(&error)) << error;
  int steps = 0;
  for (const std::string& text : recorded.Texts(before)) steps += text.rfind("Solution: ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(steps, Stage().managerLogic->moves) << "each step of the solution is said once";
}

TEST_F(SpokenFeedbackTest, SwitchedOffNothingIsSaid) {
  Open(kDeal);
  ASSERT_FALSE(storage::GameSettings::instance().isSpokenFeedbackSet) << "spoken feedback starts switched off";
  WaitForVerdict();
  driver->Keys({Key::Num8, Key::A, Key::I});
  EXPECT_EQ(Stage().managerLogic->moves, 1);
  EXPECT_TRUE(recorded.said.empty()) << recorded.Last();
}

// The control the keys' focus is on is said as the focus comes to it, a switch with its state,
// and said again when Space flips it.
TEST_F(SpokenFeedbackTest, TheFocusedControlIsSaidWithItsState) {
  OpenSpoken("EN");
  WaitForVerdict();
  app->PopUps().ShowSettings();
  driver->Settle();
  EXPECT_EQ(recorded.Last(), "SETTINGS");
  const auto focusIsOn = [](const std::string& row) {
    const platform::Node* focus = ui::FocusRing::instance() ? ui::FocusRing::instance()->Focused() : nullptr;
    return focus && focus->Parent() && focus->Parent()->Name() == row;
  };
  for (int i = 0; i < 40 && !focusIsOn("Sound"); ++i) driver->Keys({Key::Tab});
  ASSERT_TRUE(focusIsOn("Sound"));
  EXPECT_EQ(recorded.Last(), "Sound: on");
  driver->Keys({Key::Space});
  EXPECT_FALSE(storage::GameSettings::instance().isSoundSet);
  EXPECT_EQ(recorded.Last(), "Sound: off");
  driver->Keys({Key::Tab});
  EXPECT_EQ(recorded.Last(), "Tap to move: on");
}

}  // namespace
}  // namespace e2e
