// A won game's end as the player sees it: the win banner, the HUD behind it, the result window's
// records and the statistics window afterwards.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"

#include "control/DealBests.h"
#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/solve/ShortestKnown.h"
#include "control/stage/StageManager.h"
#include "solver/Solver.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/Behaviour.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"
#include "ui/windows/StatsScreen.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

// Counts the frames on which a condition held.
class FrameCounter : public platform::Behaviour {
 public:
  explicit FrameCounter(std::function<bool()> condition) : condition_(std::move(condition)) {}
  void Update() override { frames += condition_() ? 1 : 0; }
  int frames = 0;

 private:
  std::function<bool()> condition_;
};

class RecordsTest : public GameFixture {
 protected:
  std::vector<platform::Rect> Kings() const {
    std::vector<platform::Rect> kings;
    for (table::CardItem* slot : app->View().foundationStacks) kings.push_back(slot->getChildestCard()->GetNode().WorldRect());
    return kings;
  }
  ui::ResultWindowScreen* Result() const {
    platform::Node* node = Find("ResultPref");
    return node ? node->GetComponent<ui::ResultWindowScreen>() : nullptr;
  }
  // The record marks the result window shows, by row.
  std::vector<std::string> Records() const {
    std::vector<std::string> shown;
    for (const char* row : {"ScoreRow", "TimeRow", "MovesRow"}) {
      const platform::Node* mark = game::GameDriver::ShownDescendant(*Find("ResultPref"), row);
      if (mark && game::GameDriver::ShownDescendant(*mark, "Record")) shown.push_back(row);
    }
    return shown;
  }
  // The lines under the figures, as shown.
  std::vector<std::string> Notes() const {
    std::vector<std::string> shown;
    for (const platform::Text* note : Result()->noteTexts) {
      if (note->GetNode().ActiveInHierarchy()) shown.push_back(note->String());
    }
    return shown;
  }
  std::string Badge() const {
    const platform::Node* badge = Result()->eff_HighScrore;
    if (!badge || !badge->ActiveInHierarchy()) return "<hidden>";
    return badge->FindChild("Text")->GetComponent<platform::Text>()->String();
  }
};

// The win banner's shade leaves the four kings in sight, and the Auto button is gone once the
// last card is home, in both orientations.
TEST_F(RecordsTest, TheWinLeavesTheKingsInSightAndOffersNoAuto) {
  for (const bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    OpenFresh(portrait, kDeal);
    auto* autoAfterWin = world->Root().CreateChild("AutoAfterWin")->AddComponent<FrameCounter>(
        [this] { return CardsHome() == 52 && driver->AutoCompleteShown(); });
    const auto solution = Solution(kDeal);
    // By hand up to the offer of automatic completion, which the player then leaves alone.
    std::size_t played = 0;
    for (; played < solution.size() && !driver->AutoCompleteShown(); ++played) ASSERT_TRUE(Play(solution[played]));
    ASSERT_TRUE(driver->AutoCompleteShown()) << "the columns were in sequence before the end";
    for (; played < solution.size(); ++played) ASSERT_TRUE(Play(solution[played]));
    ASSERT_EQ(CardsHome(), 52);
    RunUntil([this] { return IsOpen("WinPref"); }, 5.0);
    driver->Wait(1.0);
    const platform::Node* shade = Find("WinPref")->FindDescendant("Glow");
    ASSERT_NE(shade, nullptr);
    for (const platform::Rect& king : Kings()) EXPECT_FALSE(Overlap(shade->WorldRect(), king));
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath(portrait ? "e2e-win-banner-portrait.png" : "e2e-win-banner-landscape.png")));
    RunUntil([this] { return IsOpen("ResultPref"); }, 45.0);
    EXPECT_EQ(autoAfterWin->frames, 0);
    EXPECT_FALSE(driver->AutoCompleteShown());
  }
}

// A first win holds every record of its slot: the result window shows each, and the statistics
// show them for that difficulty and a dash for those never won. A later, slower and longer win
// of the same deal breaks no record.
TEST_F(RecordsTest, TheResultShowsEachRecordAndTheStatisticsADashForNone) {
  Open(kDeal);
  const auto solution = Solution(kDeal);
  PlayToWin(solution);
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Records(), (std::vector<std::string>{"ScoreRow", "TimeRow", "MovesRow"}));
  EXPECT_EQ(Badge(), "NEW RECORDS!");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-result-records.png")));

  // The same deal again, with a detour of two moves and a long pause.
  ASSERT_EQ(Result()->buttons.size(), 2u);
  ASSERT_TRUE(driver->TapNode(&Result()->buttons[1]->GetNode())) << "Replay this deal";
  ASSERT_FALSE(IsOpen("ResultPref"));
  driver->Wait(200.0);
  ASSERT_TRUE(Play(solution[0]));
  driver->Undo();
  PlayToWin(solution);
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(Badge(), "<hidden>");
  ASSERT_TRUE(driver->TapNode(&Result()->buttons[0]->GetNode())) << "New Game";

  ASSERT_TRUE(driver->ChoosePlayMenu("Stats"));
  auto* stats = Find("StatsPref")->GetComponent<ui::StatsScreen>();
  const control::StatsSettings& kept = app->Stats();
  EXPECT_EQ(stats->statsGroups[0].Moves->String(), std::to_string(kept.moves[0]));
  EXPECT_NE(stats->statsGroups[0].ShortestTime->String(), "—");
  for (const std::size_t never : {1u, 2u}) {
    EXPECT_EQ(stats->statsGroups[never].ShortestTime->String(), "—");
    EXPECT_EQ(stats->statsGroups[never].Moves->String(), "—");
  }
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-statistics-records.png")));
}

// The result window names the player's bests on the deal beside the game's figures, marks a win
// that beats them, and gives the solver's count, searched in the background while the deal was
// played and kept in the store.
TEST_F(RecordsTest, TheResultNamesTheBestsOnTheDealAndTheShortestKnown) {
  Open(kDeal);
  ASSERT_TRUE(Stage().ShortestKnownCounts().WaitIdle(std::chrono::seconds(120)));
  driver->Wait(0.1);
  const auto shortest = control::ShortestKnown::Of(store, kDeal, 4);
  ASSERT_TRUE(shortest);
  EXPECT_EQ(*shortest, static_cast<int>(solver::Solver().SolveDeal(kDeal).moves.size()));
  const std::string shortestLine = "Shortest known: " + std::to_string(*shortest);

  const auto solution = Solution(kDeal);
  PlayToWin(solution);
  ASSERT_NE(Result(), nullptr);
  const control::GameRecord first = control::GameHistory(store).Load().back();
  const std::string firstFigures =
      "deal 1: " + std::to_string(first.moves) + " moves in " + control::DealBests::Clock(first.seconds);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"New best on " + firstFigures + "!", shortestLine}));
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-result-deal-bests.png")));

  // Slower and longer: the bests stay the first game's, unmarked.
  ASSERT_TRUE(driver->TapNode(&Result()->buttons[1]->GetNode())) << "Replay this deal";
  driver->Wait(30.0);
  ASSERT_TRUE(Play(solution[0]));
  driver->Undo();
  PlayToWin(solution);
  ASSERT_NE(Result(), nullptr);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"Your best on " + firstFigures + ".", shortestLine}));
}

}  // namespace
}  // namespace e2e
