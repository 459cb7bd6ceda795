/*
 * Plays whole deals to a win and checks what follows: the recorded statistics, the events sent,
 * the result window and the deal that comes next. Each test opens a deal, feeds its solution to
 * PlayToWin and then reads the stage, the store and the sender, so the win must come before any
 * look at the result window. Two tests go on by tapping a button of that window, and two call the
 * stage's handlers twice to show that the second call adds nothing.
 */
#include "GameFixture.h"

#include <limits>
#include <string>

#include "backends/headless/HeadlessHost.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/ResultWindowScreen.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

class WinTest : public GameFixture {
 protected:
  // Null when the window is not found or lacks the component, so callers assert before using it.
  // Fetch it again after each win.
  ui::ResultWindowScreen* Result() const {
    platform::Node* node = Find("ResultPref");
    return node ? node->GetComponent<ui::ResultWindowScreen>() : nullptr;
  }
};

TEST_F(WinTest, SolutionReplayedWinsRecordsAndTheResultButtonDealsTheNextGame) {
  Open(kDeal);
  const auto solution = Solution(kDeal);
  // An empty solution would leave the win below without a single move to replay.
  ASSERT_FALSE(solution.empty());
  PlayToWin(solution);

  const control::ManagerLogic& logic = *Stage().managerLogic;
  EXPECT_TRUE(logic.isGameWin);
  // Each step of the solution counts as one move, so the counter, the statistics and the event all
  // equal its length.
  EXPECT_EQ(logic.moves, static_cast<int>(solution.size()));
  for (table::CardItem* foundation : app->View().foundationStacks) {
    // An empty foundation returns itself as its childest card, so this must hold before the rank
    // is read. Rank 13 on top means the pile is complete.
    ASSERT_NE(foundation->getChildestCard(), foundation);
    EXPECT_EQ(foundation->getChildestCard()->Rank(), 13);
  }

  // The statistics of slot 0 (easy is the default difficulty) hold the game.
  const control::StatsSettings& stats = app->Stats();
  EXPECT_EQ(stats.gamesPlayed[0], 1);
  EXPECT_EQ(stats.gamesWon[0], 1);
  EXPECT_EQ(stats.moves[0], static_cast<int>(solution.size()));
  EXPECT_EQ(stats.topScore[0], logic.score);
  EXPECT_EQ(stats.numberedDealsWon.at(kDeal), 1);
  // A finished game leaves nothing to resume: the seed is back at -1 and the resume data is empty.
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), -1);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");

  const auto& complete = sender.Last("Level Complete");
  EXPECT_EQ(complete.counter, "game_completion");
  EXPECT_EQ(complete.type, "new");
  EXPECT_EQ(complete.game_mode, "winnable");
  EXPECT_EQ(complete.moves, static_cast<int>(solution.size()));
  // The deal number travels in this field as text, "1" here.
  EXPECT_EQ(complete.ad_error, std::to_string(kDeal));

  ui::ResultWindowScreen* result = Result();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->buttons.size(), 2u);
  EXPECT_EQ(result->buttons[0]->text->String(), "New Game");
  EXPECT_EQ(result->currentMovesText->String(), std::to_string(solution.size()));

  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-result-window.png")));

  // Taken before the tap, so the comparison below can show that the table changed.
  const auto before = driver->Report();
  host->Tap(host->ScreenCenterOf(result->buttons[0]->GetNode()));
  // The win flag is still set and the window open at the tap, so the wait cannot end before the
  // new deal has replaced the won game.
  RunUntil([this] { return !IsOpen("ResultPref") && Stage().managerLogic->moves == 0 && !Stage().managerLogic->isGameWin; });
  EXPECT_FALSE(Stage().triggerCompleteGame);
  EXPECT_NE(driver->Report(), before);
  EXPECT_NE(storage::PlayerPrefAPI::GetGameSeed(), -1);
  // The next deal is dealt face up in eight columns, nothing home.
  for (table::CardItem* foundation : app->View().foundationStacks) EXPECT_EQ(foundation->getChildestCard(), foundation);
  EXPECT_EQ(sender.Last("View").type, "new");
}

// Every int is a deal number, those the store once took for "no deal" too: the HUD and the result
// window name the deal, "Replay this deal" deals it again, and it stays the game in progress
// across a restart.
TEST_F(WinTest, EveryDealNumberIsNamedAndReplayedFromTheResultWindow) {
  for (const int deal : {-1, std::numeric_limits<int>::min()}) {
    const std::string name = "Deal " + std::to_string(deal);
    SCOPED_TRACE(name);
    // The callback picks the deal; the first argument stays -1 in both passes.
    Open(-1, [deal] { game::GameDriver::PrepareDeal(deal); });
    const std::string dealt = driver->Report();
    // Keeps only the report's text before "moves:", so later comparisons ignore the counter and
    // all that follows it.
    const std::string columns = dealt.substr(0, dealt.find("moves:"));
    // The line breaks on both sides make the whole line match: "deal: -1" is not found in "deal:
    // -12".
    ASSERT_NE(dealt.find("\ndeal: " + std::to_string(deal) + "\n"), std::string::npos) << dealt;
    ASSERT_FALSE(app->Hud().dealLabels.empty());
    EXPECT_EQ(app->Hud().dealLabels.front()->String(), name);
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath("e2e-deal-name-" + std::to_string(deal) + ".png")));

    PlayToWin(Solution(deal));
    ui::ResultWindowScreen* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dealText->String(), name);
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath("e2e-result-deal-" + std::to_string(deal) + ".png")));
    ASSERT_EQ(result->buttons.size(), 2u);
    ASSERT_EQ(result->buttons[1]->text->String(), "Replay this deal");
    host->Tap(host->ScreenCenterOf(result->buttons[1]->GetNode()));
    RunUntil([this] { return !IsOpen("ResultPref") && Stage().managerLogic->moves == 0 && !Stage().managerLogic->isGameWin; });
    // The wait ends once the counters are reset; the table must also come to rest before its
    // columns are compared.
    driver->Settle();
    EXPECT_EQ(driver->Report().substr(0, columns.size()), columns);
    // For deal -1 this seed equals the value a finished game leaves, so the next check is needed
    // to tell a deal in progress from none.
    EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), deal);
    EXPECT_FALSE(storage::PlayerPrefAPI::IsNewDealAsked());

    Close();
    // Opened without a deal, so the columns can only match if the stored game is taken up again.
    Open();
    EXPECT_EQ(driver->Report().substr(0, columns.size()), columns) << "the replayed deal is the game in progress";
  }
}

TEST_F(WinTest, HandOverRunsOnceWhenTheCelebrationCallbackFiresTwice) {
  Open(kDeal);
  PlayToWin(Solution(kDeal));
  ASSERT_TRUE(Stage().triggerCompleteGame);
  // The hand-over has already run by now; calling both callbacks again must leave this list of
  // windows unchanged.
  const auto windows = OpenWindows();
  Stage().OnCardDance();
  Stage().OnGameCompletedAction();
  driver->Settle();
  EXPECT_EQ(OpenWindows(), windows);
}

TEST_F(WinTest, TwoQuickPressesOfTheResultButtonDealOnce) {
  Open(kDeal);
  PlayToWin(Solution(kDeal));
  int views = 0;
  // Opening the first deal may have sent events too, so only those from this index on are counted.
  const std::size_t before = sender.events.size();
  // No frame runs between the two calls, so the second arrives before the first has settled.
  Stage().OnRunNewGame();
  Stage().OnRunNewGame();
  driver->Settle();
  for (std::size_t i = before; i < sender.events.size(); ++i) views += sender.events[i].first == "View";
  EXPECT_EQ(views, 1);
  EXPECT_FALSE(IsOpen("ResultPref"));
  EXPECT_TRUE(IsOpen("MenuPref") || OpenWindows().size() <= 1) << "a second window closed";
}

}  // namespace
}  // namespace e2e
