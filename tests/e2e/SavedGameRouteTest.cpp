// The saved game across the routes a player takes: new deals of every kind, leaving and coming
// back in a new process, and a saved list that can't be replayed.
#include <functional>
#include <string>

#include "GameFixture.h"

#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "platform/Log.h"
#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "support/ScriptFile.h"
#include "table/CardItem.h"
#include "table/DataCardResume.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableSaveData.h"

namespace e2e {
namespace {

using test_support::ReportLine;

constexpr int kDeal = 617;

class SavedGameRouteTest : public GameFixture {
 protected:
  void PlayFirst(const std::vector<solver::Move>& moves, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      std::string error;
      ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << ": " << error;
    }
  }
  static std::size_t SavedMoves() {
    const bool daily = storage::GameSettings::instance().isCalendarGame;
    const std::string text = daily ? storage::PlayerPrefAPI::GetDailyChallengeSavedGame()
                                   : storage::PlayerPrefAPI::LoadDataResume();
    return table::DataCardResume::Parse(text).size();
  }
  int Played() const { return app->Stats().TotalGamesPlayed(); }
  // A move the table in play allows: the solver's first move of the deal it shows.
  solver::Move FirstMoveOfTheDealInPlay() const {
    const auto solution = Solution(storage::GameSettings::instance().isCalendarGame
                                       ? storage::PlayerPrefAPI::GetDailyChallengeDeckSeed()
                                       : storage::PlayerPrefAPI::GetGameSeed());
    return solution.front();
  }
};

// A resumed game is the game that was left: the statistics count it once.
TEST_F(SavedGameRouteTest, AResumedGameIsNotCountedAgain) {
  struct Case {
    const char* name;
    std::size_t moves;  // the first action of the game: this many moves, or a hint
    bool olderStore;    // the store has no counted mark
  };
  const Case cases[] = {
      {"a move", 1, false},
      {"only a hint", 0, false},
      {"a move, in a store from before the mark", 1, true},
  };
  const auto solution = Solution(kDeal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    Open(kDeal);
    const int before = Played();
    if (c.moves > 0) {
      PlayFirst(solution, c.moves);
    } else {
      driver->Hint();
    }
    ASSERT_EQ(Played(), before + 1);
    Close();
    if (c.olderStore) store.DeleteKey(storage::PrefKeys::GameCounted);

    Open();
    ASSERT_EQ(storage::PlayerPrefAPI::GetGameSeed(), kDeal) << "the game resumes";
    std::string error;
    ASSERT_TRUE(Play(solution[c.moves], &error)) << error;
    EXPECT_EQ(Played(), before + 1);
    EXPECT_TRUE(storage::GameSettings::instance().isGameStarted) << "the clock runs again";
  }
}

// The clock runs between moves; leaving the game by quitting or by losing the focus keeps the
// time it shows, not the time of the last move.
TEST_F(SavedGameRouteTest, LeavingTheWindowKeepsTheClockOfTheGameInProgress) {
  struct Case {
    const char* name;
    std::function<void(platform::World&)> leave;
  };
  const Case cases[] = {
      {"quit", [](platform::World& w) { w.NotifyApplicationQuit(); }},
      {"focus lost", [](platform::World& w) { w.NotifyApplicationPause(true); }},
  };
  const auto solution = Solution(kDeal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    Open(kDeal);
    PlayFirst(solution, 1);
    host->Advance(24.0);
    const int shown = Stage().managerLogic->ElapsedWholeSeconds();
    ASSERT_GE(shown, 24);
    c.leave(*world);
    Close();
    Open();
    EXPECT_EQ(Stage().managerLogic->ElapsedWholeSeconds(), shown);
  }
}

// A new deal of any kind begins with no moves and no time, whatever the game before had; the
// deal's first move is all its saved game holds, and it is what the next start resumes.
TEST_F(SavedGameRouteTest, EveryNewDealStartsFromNoMovesAndNoTime) {
  using Driver = game::GameDriver;
  struct Route {
    const char* name;
    std::function<bool(Driver&)> take;
  };
  const Route routes[] = {
      {"Numbered Deal", [](Driver& d) { return d.DealNumbered(kDeal); }},
      {"Daily Challenge", [](Driver& d) { return d.PlayDaily(); }},
      {"Easy", [](Driver& d) { return d.ChoosePlayMenu("Easy"); }},
      {"Hard", [](Driver& d) { return d.ChoosePlayMenu("Hard"); }},
      {"Restart This Game", [](Driver& d) { return d.ChoosePlayMenu("Restart This Game"); }},
  };
  const auto first = Solution(1);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    store.DeleteAll();
    Open(1);
    PlayFirst(first, 3);
    driver->Wait(3.0);
    ASSERT_EQ(SavedMoves(), 3u);
    ASSERT_GE(Stage().managerLogic->ElapsedWholeSeconds(), 3);
    ASSERT_GT(storage::PlayerPrefAPI::LoadTime(), 0);

    ASSERT_TRUE(route.take(*driver));
    EXPECT_EQ(Stage().managerLogic->moves, 0);
    EXPECT_LT(Stage().managerLogic->ElapsedWholeSeconds(), 3);
    EXPECT_EQ(SavedMoves(), 0u);
    EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), 0);
    EXPECT_EQ(storage::PlayerPrefAPI::LoadTime(), 0);

    std::string error;
    ASSERT_TRUE(Play(FirstMoveOfTheDealInPlay(), &error)) << error;
    EXPECT_EQ(Stage().managerLogic->moves, 1);
    EXPECT_EQ(SavedMoves(), 1u);
    EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), 1);
    const std::string table = driver->Report();

    Close();
    Open();
    // A daily challenge is resumed from its calendar day, which shows its table afresh.
    const bool daily = std::string(route.name) == "Daily Challenge";
    if (daily) {
      ASSERT_TRUE(driver->PlayDaily());
    }
    EXPECT_EQ(driver->Report().substr(0, table.find("moves:")), table.substr(0, table.find("moves:")))
        << "the new deal's game resumes";
    if (!daily) {
      EXPECT_EQ(Stage().managerLogic->moves, 1);
    }
  }
}

// The second saved move asks for a card onto a card that is covered: the table can't take it
// and starts a fresh game. The replay must leave that game alone, and it must play and save.
// The replay checks each record against the table: the one that isn't a legal move stops it, and
// the game goes on from the moves before it.
TEST_F(SavedGameRouteTest, ASavedListThatFailsOnItsSecondMoveKeepsTheFirstAndPlaysOn) {
  Open(kDeal);
  const auto solution = Solution(kDeal);
  PlayFirst(solution, 1);
  auto saved = table::DataCardResume::Parse(storage::PlayerPrefAPI::LoadDataResume());
  ASSERT_EQ(saved.size(), 1u);
  const std::string first = table::DataCardResume::ToText(saved);
  // Column 2's top card onto column 1's bottom card, which has cards on it.
  const table::CardItem* top = driver->CardAt(solver::Place::Column(1), 1);
  const auto columnOne = driver->Pile(*driver->SlotOf(solver::Place::Column(0)));
  ASSERT_GE(columnOne.size(), 2u);
  saved.push_back({top->Id(), columnOne.front()->Id(), top->parentCard()->Id()});
  const std::string text = table::DataCardResume::ToText(saved);
  Close();

  platform::LogCapture log;
  Open(-1, [&] { storage::PlayerPrefAPI::SaveDataResume(text); });
  driver->Wait(1.0);
  EXPECT_TRUE(log.Contains("saved move 2 can't be replayed", platform::LogLevel::Error));
  for (const auto& line : log.Lines()) {
    if (line.level == platform::LogLevel::Error && line.message.find("can't be replayed") == std::string::npos) {
      ADD_FAILURE() << "the failure's handling failed too: " << line.tag << " " << line.message;
    }
  }
  EXPECT_EQ(Stage().managerLogic->moves, 1);
  EXPECT_EQ(app->SaveData().dataCardResumes.size(), 1u);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), first);
  EXPECT_EQ(Stage().executor.executedCommands.size(), 1u);

  std::string error;
  ASSERT_TRUE(Play(solution[1], &error)) << error;
  EXPECT_EQ(SavedMoves(), 2u);
  EXPECT_EQ(Stage().executor.executedCommands.size(), 2u);
}

// A saved list cut short (a record the table refuses, or one that can't be read) leaves the
// counters of the moves replayed, not the saved ones that counted the moves it lost: none
// replayed is the bare deal, with no moves and no time.
TEST_F(SavedGameRouteTest, AListCutShortLeavesTheCountersOfTheMovesReplayed) {
  Open(kDeal);
  // On the bare deal: column 2's top card onto column 1's bottom card, which has cards on it.
  const table::CardItem* top = driver->CardAt(solver::Place::Column(1), 1);
  const table::DataCardResume covered{top->Id(), driver->Pile(*driver->SlotOf(solver::Place::Column(0))).front()->Id(),
                                      top->parentCard()->Id()};
  PlayFirst(Solution(kDeal), 1);
  const auto first = table::DataCardResume::Parse(storage::PlayerPrefAPI::LoadDataResume());
  ASSERT_EQ(first.size(), 1u);
  Close();

  const struct {
    const char* name;
    std::vector<table::DataCardResume> records;
    std::string tail;  // text after the records
    int moves;
    bool clockKept;
  } cases[] = {
      {"the first refused", {covered}, "", 0, false},
      // The first move twice: its card no longer lies where the second says.
      {"the second refused", {first.front(), first.front()}, "", 1, true},
      {"the second unreadable", {first.front()}, "12+x*", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = table::DataCardResume::ToText(c.records) + c.tail;
    Open(-1, [&] {
      storage::PlayerPrefAPI::SaveGameSeed(kDeal);
      storage::PlayerPrefAPI::SaveDataResume(text);
      storage::PlayerPrefAPI::SaveMove(7);
      storage::PlayerPrefAPI::SaveTimer(40);
      storage::PlayerPrefAPI::SaveScorePenalty(4);
    });
    driver->Settle();
    EXPECT_EQ(app->SaveData().dataCardResumes.size(), static_cast<std::size_t>(c.moves));
    EXPECT_EQ(Stage().managerLogic->moves, c.moves);
    EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), c.moves);
    EXPECT_EQ(ReportLine(driver->Report(), "moves:"), "moves: " + std::to_string(c.moves));
    if (c.clockKept) {
      EXPECT_GE(storage::PlayerPrefAPI::LoadTime(), 40);
    } else {
      EXPECT_LT(Stage().managerLogic->ElapsedWholeSeconds(), 40);
      EXPECT_EQ(storage::PlayerPrefAPI::LoadScorePenalty(), 0);
    }
    Close();
  }
}

}  // namespace
}  // namespace e2e
