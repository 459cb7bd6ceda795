// The solver at the table, played the way a player meets it: the winnability mark, the better
// hint, solution playback, the deal number, safe cards home and keyboard play.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "GameFixture.h"

#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/MoveHintCommand.h"
#include "control/solve/WinnabilityWatch.h"
#include "control/stage/StageManager.h"
#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"
#include "platform/scene/Node.h"
#include "platform/world/Behaviour.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SimpleEffectAbstract.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "ui/hud/PopUpButton.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"

namespace e2e {
namespace {

using control::Winnability;
using solver::Move;
using solver::Place;

constexpr int kDeal = 1;
// The start of a win of deal 1; after it, moving column 5's top card to free cell c leaves a
// table the solver searches out in a few thousand positions without a win.
const char* const kOpening[] = {"8 a 1", "8 7 1", "5 7 1", "8 5 1", "5 2 2", "4 2 1",
                                "3 8 1", "6 b 1", "6 c 1", "6 h 1", "c h 1", "6 h 1"};
const char* const kLosingMove = "5 c 1";

Move M(const char* text) { return *Move::Parse(text); }

class SolverPlayTest : public GameFixture {
 protected:
  ui::HUDController& Hud() const { return app->Hud(); }
  std::string MarkText() const {
    const platform::Node* mark = Hud().winnableMarks.front();
    if (!mark->ActiveInHierarchy()) return "<hidden>";
    return mark->FindChild("Text")->GetComponent<platform::Text>()->String();
  }
  void PlayAll(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
      std::string error;
      ASSERT_TRUE(Play(move, &error)) << move.ToString() << ": " << error << "\n" << driver->Report();
    }
  }
  static std::vector<Move> Opening(std::size_t count = std::size(kOpening)) {
    std::vector<Move> moves;
    for (std::size_t i = 0; i < count; ++i) moves.push_back(M(kOpening[i]));
    return moves;
  }
  ui::ResultWindowScreen* Result() const {
    platform::Node* node = Find("ResultPref");
    return node ? node->GetComponent<ui::ResultWindowScreen>() : nullptr;
  }
};

TEST_F(SolverPlayTest, AMoveThatLosesAWinnableDealFlipsTheMarkAndPulsesUndoOnce) {
  Open(kDeal);
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_EQ(MarkText(), "WINNABLE");
  PlayAll(Opening());
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_EQ(Hud().undoPulses, 0);

  ASSERT_TRUE(Play(M(kLosingMove)));
  EXPECT_EQ(WaitForVerdict(), Winnability::LostByMove);
  EXPECT_EQ(MarkText(), "LOST - UNDO");
  EXPECT_EQ(Hud().undoPulses, 1);
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-winnability-lost.png")));

  // Undo wins the table back; a loss reached by undo is not a lost win, and pulses nothing.
  driver->Undo();
  EXPECT_EQ(WaitForVerdict(), Winnability::Winnable);
  EXPECT_EQ(Hud().undoPulses, 1);

  // With the mark switched off the check still runs, but nothing shows.
  storage::GameSettings::instance().isWinnableMarkSet = false;
  host->Advance(game::GameDriver::kFrame);
  EXPECT_EQ(MarkText(), "<hidden>");
}

// Every mark the HUD shows, frame by frame, each once in a row.
class MarkRecorder : public platform::Behaviour {
 public:
  explicit MarkRecorder(std::function<std::string()> read) : read_(std::move(read)) {}
  void Update() override {
    const std::string mark = read_();
    if (seen.empty() || seen.back() != mark) seen.push_back(mark);
  }
  std::vector<std::string> seen;

 private:
  std::function<std::string()> read_;
};

std::string Joined(const std::vector<std::string>& marks) {
  std::string out;
  for (const std::string& mark : marks) out += (out.empty() ? "" : " | ") + mark;
  return out;
}

// A lost table, then a new table (a numbered deal, a restart, an undo): once the table changes the
// mark says it is checking until the new table's own verdict is in; never the old table's verdict,
// nor one found for the dealt table before its free cells were out.
TEST_F(SolverPlayTest, TheMarkShowsOnlyTheVerdictOfTheTableInPlay) {
  struct Route {
    const char* name;
    std::function<bool()> take;
  };
  const Route routes[] = {
      {"Numbered Deal", [this] { return driver->DealNumbered(617); }},
      {"Restart This Game", [this] { return driver->ChoosePlayMenu("Restart This Game"); }},
      {"Undo",
       [this] {
         driver->Undo();
         return true;
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    Open(kDeal);
    PlayAll(Opening());
    ASSERT_TRUE(Play(M(kLosingMove)));
    ASSERT_EQ(WaitForVerdict(), Winnability::LostByMove);
    auto* recorder = world->Root().CreateChild("MarkRecorder")->AddComponent<MarkRecorder>([this] { return MarkText(); });
    host->Advance(game::GameDriver::kFrame);
    ASSERT_TRUE(route.take());
    ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
    host->Advance(game::GameDriver::kFrame);
    // The lost table's own mark stays until the new table comes (the menus open over it).
    EXPECT_EQ(Joined(recorder->seen), "LOST - UNDO | CHECKING… | WINNABLE");
  }
}

TEST_F(SolverPlayTest, TheFirstHintOfAWinnableTableIsTheNextMoveOfTheWin) {
  Open(kDeal);
  PlayAll(Opening(3));
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  const auto steps = Stage().Watch().Steps();
  ASSERT_FALSE(steps.empty());

  Hud().OnHintsPressed();
  const auto& hints = app->ListRunner().executor.listCommands;
  ASSERT_FALSE(hints.empty());
  const auto* first = dynamic_cast<const control::MoveHintCommand*>(hints.front().get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, steps.front().idFrom);
  EXPECT_EQ(first->dest_id, steps.front().idTo);
  driver->Settle();
  // A hint only shows the move: the table is as it was.
  EXPECT_EQ(Stage().GetWinnability(), Winnability::Winnable);
  EXPECT_EQ(Stage().managerLogic->moves, 3);
}

TEST_F(SolverPlayTest, SolveFromHereAt3xPlaysToTheEndAndCountsAsALoss) {
  Open(kDeal);
  PlayAll(Opening(4));
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  Hud().OnNewPressed();
  ASSERT_TRUE(Hud().popUpWindow->isOpened());
  ui::PopUpButton* solve = nullptr;
  for (ui::PopUpButton* entry : Hud().popUpWindow->popUpButtons) {
    if (entry->Title() == "Solve From Here") solve = entry;
  }
  ASSERT_NE(solve, nullptr);
  host->Tap(host->ScreenCenterOf(solve->GetNode()));
  host->Advance(game::GameDriver::kFrame);
  ASSERT_TRUE(Stage().IsPlayingSolution());
  EXPECT_TRUE(Hud().solutionBar->ActiveInHierarchy());
  Hud().OnX3SolutionPressed();
  RunUntil([this] { return IsOpen("ResultPref"); }, 120.0);

  EXPECT_EQ(CardsHome(), 52);
  EXPECT_FALSE(Stage().IsPlayingSolution());
  EXPECT_FALSE(Hud().solutionBar->ActiveInHierarchy());
  const control::StatsSettings& stats = app->Stats();
  EXPECT_EQ(stats.gamesPlayed[0], 1);
  EXPECT_EQ(stats.gamesWon[0], 0);
  EXPECT_EQ(stats.currentLosingStreak[0], 1);
  EXPECT_EQ(stats.currentWinningStreak[0], 0);
  EXPECT_FALSE(stats.numberedDealsWon.contains(kDeal));
  EXPECT_FALSE(Stage().managerLogic->isGameWin);
  for (const auto& [name, stat] : sender.events) EXPECT_NE(name, "Level Complete");
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), -1);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");

  ui::ResultWindowScreen* result = Result();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->buttons.size(), 2u);
  EXPECT_EQ(result->buttons[0]->text->String(), "New Game");
  EXPECT_EQ(result->buttons[1]->text->String(), "Replay this deal");
  EXPECT_EQ(result->dealText->String(), "Deal 1");
  host->Render();
  EXPECT_TRUE(host->SavePng(OutputPath("e2e-solution-result.png")));

  // Replay deals the same deal again from its start, as a game in progress.
  host->Tap(host->ScreenCenterOf(result->buttons[1]->GetNode()));
  RunUntil([this] { return !IsOpen("ResultPref") && Stage().managerLogic->moves == 0; });
  EXPECT_EQ(CardsHome(), 0);
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), kDeal);
  EXPECT_EQ(driver->Report().substr(0, driver->Report().find("2:")),
            "foundations: - - - -\nfreecells: - - - -\n1: JD KD 2S 4C 3S 6D 6S\n");
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.Left() >= outer.Left() && inner.Right() <= outer.Right() && inner.Bottom() >= outer.Bottom() &&
         inner.Top() <= outer.Top();
}

// The order nodes are drawn in: depth first, children in sibling order.
void DrawOrder(const platform::Node& node, std::vector<const platform::Node*>& order) {
  order.push_back(&node);
  for (const auto& child : node.Children()) DrawOrder(*child, order);
}

// The playback controls lie over the button panel (the strip, in landscape), which no card
// reaches, and are drawn after every card; the move counter follows each move played.
TEST_F(SolverPlayTest, ThePlaybackBarStaysOffTheCardsAndTheCountersFollowThePlayback) {
  for (const bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    OpenFresh(portrait, kDeal);
    ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
    const std::size_t steps = Stage().Watch().Steps().size();
    Hud().OnSolvePressed();
    ASSERT_TRUE(Stage().IsPlayingSolution());
    host->Advance(2.0);
    Hud().OnPauseSolutionPressed();
    driver->Settle();

    const int played = Stage().managerLogic->moves;
    EXPECT_GT(played, 0);
    EXPECT_EQ(Hud().statusBars.front().move(), played);

    const platform::Node& panel = portrait ? Hud().bottomPanel->GetNode() : Hud().bottomPanelLandscape->GetNode();
    const platform::Rect bar = Hud().solutionBar->WorldRect();
    EXPECT_TRUE(Inside(bar, panel.WorldRect()));
    std::vector<const platform::Node*> order;
    DrawOrder(world->Root(), order);
    const auto drawn = [&order](const platform::Node* node) { return std::find(order.begin(), order.end(), node); };
    std::vector<table::CardItem*> cards;
    const table::SolitaireStageViewHelperClass& view = app->View();
    for (const auto* piles : {&view.tableuStacks, &view.freeCellStacks, &view.foundationStacks}) {
      for (table::CardItem* slot : *piles) {
        for (table::CardItem* card : driver->Pile(*slot)) cards.push_back(card);
      }
    }
    ASSERT_EQ(cards.size(), 52u);
    for (const table::CardItem* card : cards) {
      EXPECT_FALSE(Overlap(card->GetNode().WorldRect(), bar)) << driver->CardName(card->Id());
      EXPECT_LT(drawn(&card->GetNode()), drawn(Hud().solutionBar)) << driver->CardName(card->Id());
    }
    for (const char* name : {"SolutionPlay", "SolutionPause", "SolutionX2", "SolutionX3", "SolutionExit"}) {
      EXPECT_TRUE(Inside(Hud().solutionBar->FindChild(name)->WorldRect(), bar)) << name;
    }
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath(portrait ? "e2e-solution-bar-portrait.png" : "e2e-solution-bar-landscape.png")));

    Hud().OnX3SolutionPressed();
    RunUntil([this] { return IsOpen("ResultPref"); }, 120.0);
    EXPECT_EQ(Stage().managerLogic->moves, static_cast<int>(steps));
    EXPECT_EQ(Hud().statusBars.front().move(), static_cast<int>(steps));
    // The moves paid as the player's do.
    const control::ManagerLogic& logic = *Stage().managerLogic;
    EXPECT_GT(logic.score, 0);
    EXPECT_EQ(Hud().statusBars.front().score(), logic.score);
  }
}

TEST_F(SolverPlayTest, PauseHoldsThePlaybackAndExitOffersNewGameOrRestart) {
  screenWidth = kSmallWidth;
  screenHeight = kSmallHeight;
  Open(kDeal);
  ASSERT_EQ(WaitForVerdict(), Winnability::Winnable);
  const std::string dealt = driver->Report();
  Hud().OnSolvePressed();
  ASSERT_TRUE(Stage().IsPlayingSolution());
  host->Advance(1.5);
  Hud().OnPauseSolutionPressed();
  driver->Settle();
  const std::string paused = driver->Report();
  EXPECT_NE(paused, dealt);
  host->Advance(3.0);
  EXPECT_EQ(driver->Report().substr(0, paused.find("moves:")), paused.substr(0, paused.find("moves:")));
  // The playback controls stay on screen in both orientations.
  for (const bool portrait : {true, false}) {
    host->Resize(portrait ? kSmallWidth : kSmallHeight, portrait ? kSmallHeight : kSmallWidth);
    host->Advance(0.5);
    app->View().UpdateViewSettings();
    app->View().VisibleSlotFreeCell();
    const platform::Rect bar = Hud().solutionBar->WorldRect();
    const platform::Vec2 canvas = world->CanvasSize();
    EXPECT_LE(std::abs(bar.Center().x) + bar.width / 2, canvas.x / 2) << (portrait ? "portrait" : "landscape");
    EXPECT_LE(std::abs(bar.Center().y) + bar.height / 2, canvas.y / 2) << (portrait ? "portrait" : "landscape");
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath(portrait ? "e2e-solution-paused-portrait.png" : "e2e-solution-paused-landscape.png")));
  }
  host->Resize(kSmallWidth, kSmallHeight);
  host->Advance(0.5);
  app->View().UpdateViewSettings();
  app->View().VisibleSlotFreeCell();
  // The player's own input waits while a solution owns the table.
  EXPECT_FALSE(Stage().MovePlace(Place::Column(0), Place::Cell(3)));

  Hud().OnExitSolutionPressed();
  driver->Settle();
  ASSERT_TRUE(IsOpen("DialogPref"));
  auto* dialog = Find("DialogPref")->GetComponent<ui::DialogWindowScreen>();
  EXPECT_EQ(dialog->headText->String(), "EXIT FROM SOLUTION");
  ASSERT_EQ(dialog->buttons.size(), 2u);
  EXPECT_EQ(dialog->buttons[0]->text->String(), "New Game");
  EXPECT_EQ(dialog->buttons[1]->text->String(), "Restart");
  host->Tap(host->ScreenCenterOf(dialog->buttons[1]->GetNode()));
  RunUntil([this] { return !IsOpen("DialogPref"); });
  driver->Settle();
  EXPECT_FALSE(Stage().IsPlayingSolution());
  EXPECT_FALSE(Hud().solutionBar->ActiveInHierarchy());
  EXPECT_EQ(driver->Report().substr(0, dealt.find("moves:")), dealt.substr(0, dealt.find("moves:")));
  host->Advance(2.0);
  EXPECT_EQ(CardsHome(), 0) << "the solution went on after Restart";
}

// The HUD names the deal, and the table holds what the command line prints for that number.
TEST_F(SolverPlayTest, TheDealNumberShownNamesTheDealOnTheTable) {
  for (const int deal : {617, 11982, 1000000}) {
    Open(deal);
    const std::string shown = Hud().dealLabels.front()->String();
    ASSERT_EQ(shown.rfind("Deal ", 0), 0u) << shown;
    const int number = std::stoi(shown.substr(5));
    EXPECT_EQ(number, deal);
    // The columns as `freecell-cli deal N` prints them: card k on column k mod 8.
    const auto cards = SolitaireEngine::FreeCellDeals::GetDeal(number);
    std::ostringstream expected;
    for (std::size_t c = 0; c < 8; ++c) {
      expected << c + 1 << ":";
      for (std::size_t k = c; k < cards.size(); k += 8) expected << " " << cards[k].ShortName();
      expected << "\n";
    }
    const std::string report = driver->Report();
    const std::size_t from = report.find("1:");
    EXPECT_EQ(report.substr(from, report.find("moves:") - from), expected.str()) << "deal " << deal;
  }
}

TEST_F(SolverPlayTest, SafeCardsGoHomeByThemselvesOnlyWithTheOption) {
  struct Case {
    bool safeHome;
    int homeAfter;
    int movesAfter;
  };
  // The ninth move bares an ace of column 6; the ace, the two of the ace in cell c and the next
  // card then count as moves of their own when they go home by themselves.
  for (const Case c : {Case{false, 0, 9}, Case{true, 3, 12}}) {
    SCOPED_TRACE(c.safeHome ? "safe moves home on" : "off");
    Open(kDeal, [&c] { storage::GameSettings::instance().isSafeMovesHomeSet = c.safeHome; });
    PlayAll(Opening(8));
    // With the option on, the card is home again by the time the drag is looked at.
    EXPECT_EQ(Play(M(kOpening[8])), !c.safeHome);
    WaitForVerdict();
    EXPECT_EQ(CardsHome(), c.homeAfter);
    EXPECT_EQ(Stage().managerLogic->moves, c.movesAfter);
    // One undo takes the player's move back with the cards that went home after it.
    driver->Undo();
    EXPECT_EQ(CardsHome(), 0);
    EXPECT_EQ(driver->CardAt(Place::Cell(2), 1), nullptr);
  }
}

TEST_F(SolverPlayTest, KeysSelectAPlaceAndMoveItsCardsOrTapThem) {
  Open(kDeal);
  const auto top = [this](Place place) {
    table::CardItem* card = driver->CardAt(place, 1);
    return card ? card->Id() : 0;
  };
  const int eightTop = top(Place::Column(7));
  // 8 then A: column 8's top card to free cell a, as the first move of the win.
  host->Key(platform::Key::Num8);
  table::CardItem* selected = driver->CardAt(Place::Column(7), 1);
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(selected->highlightEffect && selected->highlightEffect->IsShown()) << "the selection is not visible";
  host->Key(platform::Key::A);
  driver->Settle();
  EXPECT_EQ(top(Place::Cell(0)), eightTop);
  EXPECT_FALSE(selected->highlightEffect && selected->highlightEffect->IsShown());

  // 8 then 7, 5 then 7: the next moves of the win, by number keys alone.
  for (const auto& [from, to] : {std::pair{platform::Key::Num8, platform::Key::Num7},
                                 std::pair{platform::Key::Num5, platform::Key::Num7}}) {
    host->Key(from);
    host->Key(to);
    driver->Settle();
  }
  EXPECT_EQ(Stage().managerLogic->moves, 3);
  std::string error;
  EXPECT_TRUE(Play(M("8 5 1"), &error)) << error;  // the table is where the win's moves put it

  // A refused move changes nothing (but the clock) and forgets the selection.
  const auto untimed = [](std::string report) {
    const auto at = report.find("time:");
    return report.erase(at, report.find('\n', at) - at);
  };
  // The verdict of the last move may still be on its way; both reports wait for it.
  WaitForVerdict();
  const std::string before = untimed(driver->Report());
  host->Key(platform::Key::Num1);
  host->Key(platform::Key::H);
  driver->Settle();
  WaitForVerdict();
  EXPECT_EQ(untimed(driver->Report()), before);

  // Space taps the selected card: the free cell's card goes to its best place, if it has one.
  table::CardItem* cell = driver->CardAt(Place::Cell(0), 1);
  ASSERT_NE(cell, nullptr);
  const bool goes = Stage().GetSolitaire()->HasBetterPlace(cell->Id());
  host->Key(platform::Key::Q);
  host->Key(platform::Key::Space);
  driver->Settle();
  EXPECT_EQ(Stage().managerLogic->moves, goes ? 5 : 4);
  EXPECT_EQ(driver->CardAt(Place::Cell(0), 1) == nullptr, goes);
}

}  // namespace
}  // namespace e2e
