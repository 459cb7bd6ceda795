// New deals, restarts and undo reached the way a player reaches them: the HUD's play menu, its
// numbered-deal window and the keys, with pointer taps and key presses.
#include <functional>
#include <string>

#include "GameFixture.h"

#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/stage/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpWindow.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;
// Longer than the half-second the offer and the completion wait.
constexpr double kPastTheDelays = 1.5;

class MenuRouteTest : public GameFixture {
 protected:
  // Every column descends by one rank in alternating colours, the only table on which the
  // automatic completion may be offered.
  bool ColumnsInSequence() const {
    for (const table::CardItem* slot : app->View().tableuStacks) {
      const auto cards = driver->Pile(*slot);
      for (std::size_t i = 1; i < cards.size(); ++i) {
        if (cards[i]->Rank() != cards[i - 1]->Rank() - 1 || cards[i]->isRed() == cards[i - 1]->isRed()) return false;
      }
    }
    return true;
  }
  // A card of the table that lies on a foundation with a card of another suit, or out of order.
  bool FoundationsHoldOnlyTheirSuitInOrder() const {
    for (const table::CardItem* slot : app->View().foundationStacks) {
      int rank = 0;
      int suit = -1;
      for (const table::CardItem* card : driver->Pile(*slot)) {
        if (card->Rank() != rank + 1 || (suit >= 0 && card->Suit() != suit)) return false;
        rank = card->Rank();
        suit = card->Suit();
      }
    }
    return true;
  }
  // Reports the drop as the card input does, then lets only a few frames run: what the
  // controller schedules for half a second later is still pending.
  void DropAndHurry(const solver::Move& move) {
    table::CardItem* card = driver->CardAt(move.from, move.count);
    ASSERT_NE(card, nullptr);
    table::CardItem* target = driver->SlotOf(move.to, card->Suit())->getChildestCard();
    Stage().OnClickAnywhere();
    Stage().OnDropCard(card->Id(), card->parentCard()->Id(), {target->Id()});
    host->Advance(0.1);
    ASSERT_EQ(card->parentCard(), target);
  }
  void PlayAllBut(const std::vector<solver::Move>& moves, std::size_t left) {
    for (std::size_t i = 0; i + left < moves.size(); ++i) {
      std::string error;
      ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << ": " << error;
    }
  }
};

TEST_F(MenuRouteTest, AWholeGameThroughThePlayMenuOffersAutoCompleteOnlyOnceTheColumnsAreInSequence) {
  Open();
  ASSERT_TRUE(driver->ChoosePlayMenu("Easy"));
  const int deal = storage::PlayerPrefAPI::GetGameSeed();
  ASSERT_GE(deal, 0);
  driver->Wait(kPastTheDelays);
  EXPECT_FALSE(driver->AutoCompleteShown()) << "the fresh deal's columns are not in sequence";

  const auto solution = Solution(deal);
  std::size_t played = 0;
  for (; played < solution.size() && !driver->AutoCompleteShown(); ++played) {
    std::string error;
    ASSERT_TRUE(Play(solution[played], &error)) << "move " << played + 1 << ": " << error;
    driver->Wait(0.2);
    if (driver->AutoCompleteShown()) {
      EXPECT_TRUE(ColumnsInSequence()) << "offered after move " << played + 1 << "\n" << driver->Report();
    }
  }
  ASSERT_TRUE(driver->AutoCompleteShown()) << "the offer never came";
  ASSERT_TRUE(driver->AutoComplete());
  RunUntil([this] { return IsOpen("ResultPref"); });
  EXPECT_TRUE(Stage().managerLogic->isGameWin);
  EXPECT_TRUE(FoundationsHoldOnlyTheirSuitInOrder()) << driver->Report();
  for (const table::CardItem* slot : app->View().foundationStacks) EXPECT_EQ(driver->Pile(*slot).size(), 13u);
  EXPECT_EQ(app->Stats().gamesWon[0], 1);
}

// A game in progress, then a new deal or a restart by each route: none may carry an offer of the
// game before it onto the fresh table.
TEST_F(MenuRouteTest, NoRouteToAFreshDealShowsTheAutoCompleteOffer) {
  using Driver = game::GameDriver;
  const auto key = [](platform::Key k, bool ctrl) {
    return [k, ctrl](Driver& d, backends::HeadlessHost& h) {
      h.Key(platform::KeyEvent{k, ctrl});
      return d.Settle();
    };
  };
  struct Route {
    const char* name;
    std::function<bool(Driver&, backends::HeadlessHost&)> take;
  };
  const Route routes[] = {
      {"Play, Easy", [](Driver& d, backends::HeadlessHost&) { return d.ChoosePlayMenu("Easy"); }},
      {"Play, Medium", [](Driver& d, backends::HeadlessHost&) { return d.ChoosePlayMenu("Medium"); }},
      {"Play, Hard", [](Driver& d, backends::HeadlessHost&) { return d.ChoosePlayMenu("Hard"); }},
      {"Play, Restart This Game",
       [](Driver& d, backends::HeadlessHost&) { return d.ChoosePlayMenu("Restart This Game"); }},
      {"Play, Numbered Deal, Deal", [](Driver& d, backends::HeadlessHost&) { return d.DealNumbered(617); }},
      {"F2", key(platform::Key::F2, false)},
      {"Ctrl+N", key(platform::Key::N, true)},
      {"Ctrl+R", key(platform::Key::R, true)},
  };
  Open(kDeal);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    // The game in progress has started: a card was played.
    TapTop(solver::Place::Column(0));
    ASSERT_TRUE(storage::GameSettings::instance().isGameStarted);
    ASSERT_TRUE(route.take(*driver, *host));
    driver->Wait(kPastTheDelays);
    EXPECT_FALSE(driver->AutoCompleteShown());
    EXPECT_FALSE(ColumnsInSequence()) << "a fresh table";
  }
}

// The win is detected, its completion waits half a second, and within it the player deals anew,
// restarts or undoes: the completion is for a table no longer there and must not run.
TEST_F(MenuRouteTest, ACompletionPendingWhenTheTableChangesNeverRuns) {
  struct Route {
    const char* name;
    platform::Key key;
    bool freshDeal;
  };
  const Route routes[] = {
      {"F2", platform::Key::F2, true},
      {"Ctrl+N", platform::Key::N, true},
      {"Ctrl+R", platform::Key::R, false},
      {"Ctrl+Z", platform::Key::Z, false},
  };
  const auto solution = Solution(kDeal);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    Open(kDeal);
    storage::GameSettings::instance().isAutoCompleteSet = false;
    PlayAllBut(solution, 1);
    const int won = app->Stats().gamesWon[0];
    DropAndHurry(solution.back());
    host->Key(platform::KeyEvent{route.key, route.key != platform::Key::F2});
    driver->Wait(kPastTheDelays);

    EXPECT_FALSE(Stage().managerLogic->isGameWin);
    EXPECT_FALSE(IsOpen("ResultPref"));
    EXPECT_FALSE(IsOpen("WinPref"));
    EXPECT_EQ(app->Stats().gamesWon[0], won);
    EXPECT_NE(storage::PlayerPrefAPI::GetGameSeed(), -1);
    if (route.freshDeal) {
      EXPECT_EQ(Stage().managerLogic->moves, 0);
    }
    if (route.key == platform::Key::Z) {
      // The undone move played again wins: the completion is armed again.
      ASSERT_TRUE(Play(solution.back()));
      RunUntil([this] { return IsOpen("ResultPref"); });
      EXPECT_EQ(app->Stats().gamesWon[0], won + 1);
    }
  }
}

// Enter in the numbered-deal window deals the number the field shows, as its Deal button does.
TEST_F(MenuRouteTest, EnterInTheNumberedDealWindowDealsTheNumberTyped) {
  Open(kDeal);
  ASSERT_TRUE(driver->ChoosePlayMenu("Numbered Deal"));
  ASSERT_TRUE(app->Hud().numberedDealWindow->isOpened());
  for (int i = 0; i < 10; ++i) host->Key(platform::Key::Backspace);
  for (const platform::Key digit : {platform::Key::Num6, platform::Key::Num1, platform::Key::Num7}) host->Key(digit);
  host->Key(platform::Key::Enter);
  driver->Settle();
  EXPECT_FALSE(app->Hud().numberedDealWindow->isOpened());
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), 617);
  EXPECT_TRUE(storage::GameSettings::instance().isNumberedGame);
  EXPECT_NE(driver->Report().find("deal: 617"), std::string::npos) << driver->Report();
}

}  // namespace
}  // namespace e2e
