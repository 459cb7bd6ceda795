// The counters the HUD shows (moves, time and score) across the routes between the classic and
// the daily game: each game keeps its own, whatever the other one did.
#include <functional>
#include <string>

#include "GameFixture.h"

#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/DailyChallengeSave.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

constexpr int kDeal = 617;

class CountersRouteTest : public GameFixture {
 protected:
  struct Counters {
    int moves = 0;
    int seconds = 0;
    int score = 0;
  };
  // What the HUD's bar shows; it must be what the game keeps.
  Counters Shown() const {
    const ui::StatusBar& bar = app->Hud().statusBars.front();
    const control::ManagerLogic& logic = *Stage().managerLogic;
    EXPECT_EQ(bar.move(), logic.moves);
    EXPECT_EQ(bar.time(), logic.ElapsedWholeSeconds());
    EXPECT_EQ(bar.score(), logic.score);
    return {bar.move(), bar.time(), bar.score()};
  }
  // The first moves of the solver's line for the deal on the table, then a wait of seconds.
  void PlayFor(std::size_t count, double seconds) {
    const auto solution = Solution(Stage().DealInPlay().value_or(-1));
    for (std::size_t i = 0; i < count; ++i) {
      std::string error;
      ASSERT_TRUE(Play(solution[i], &error)) << "move " << i + 1 << ": " << error;
    }
    driver->Wait(seconds);
  }
};

// A classic game left for the day's game, then the window closed in the daily game: the next
// start shows the counters of the game it puts on the table, not those the daily game ran up.
TEST_F(CountersRouteTest, ClassicThenDailyThenQuitStartsWithTheCountersOfTheGameOnTheTable) {
  Open(kDeal);
  PlayFor(2, 5.0);
  ASSERT_TRUE(driver->PlayDaily());
  PlayFor(5, 40.0);
  const Counters daily = Shown();
  ASSERT_EQ(daily.moves, 5);
  ASSERT_GE(daily.seconds, 40);
  driver->Quit();
  Close();

  Open();
  const bool dailyOnTable = storage::GameSettings::instance().isCalendarGame;
  const Counters shown = Shown();
  if (dailyOnTable) {
    // The day's game came back: its own counters.
    EXPECT_EQ(shown.moves, daily.moves);
    EXPECT_EQ(shown.seconds, daily.seconds);
  } else {
    // A classic deal with no saved moves is a fresh game.
    EXPECT_EQ(shown.moves, 0);
    EXPECT_EQ(shown.seconds, 0);
    EXPECT_EQ(shown.score, 0);
  }
}

// Each way from the day's game to a classic one: the classic game starts from nothing, and the
// day's game, played again from the calendar, shows what it was left with.
TEST_F(CountersRouteTest, DailyThenClassicShowsTheClassicGamesCounters) {
  struct Route {
    const char* name;
    std::function<bool()> take;
  };
  const Route routes[] = {
      {"Easy", [this] { return driver->ChoosePlayMenu("Easy"); }},
      {"Numbered Deal", [this] { return driver->DealNumbered(kDeal); }},
      {"quit and start",
       [this] {
         driver->Quit();
         Close();
         Open();
         return true;
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    Close();
    store.DeleteAll();
    std::filesystem::remove(dataFolder / table::DailyChallengeSave::kFileName);
    Open();
    ASSERT_TRUE(driver->PlayDaily());
    PlayFor(4, 30.0);
    const Counters daily = Shown();
    ASSERT_EQ(daily.moves, 4);

    ASSERT_TRUE(route.take());
    ASSERT_FALSE(storage::GameSettings::instance().isCalendarGame);
    const Counters classic = Shown();
    EXPECT_EQ(classic.moves, 0);
    EXPECT_LT(classic.seconds, 3);
    EXPECT_EQ(classic.score, 0);
    PlayFor(1, 2.0);
    EXPECT_EQ(Shown().moves, 1);

    ASSERT_TRUE(driver->PlayDaily());
    EXPECT_EQ(Shown().moves, daily.moves) << "the day's game comes back as it was left";
    EXPECT_GE(Shown().seconds, daily.seconds);
  }
}

}  // namespace
}  // namespace e2e
