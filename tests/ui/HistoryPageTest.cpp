/*
 * Checks the history page inside the statistics window: games are written to the store, the page
 * is opened as a player would, and its rows, filters, bests, charts and replay are read back from
 * named nodes. Keep has to come before Open, and a replay service, where wanted, is also set
 * before the page is built. The helpers look their nodes up afresh on each call, so they still
 * work after the view has been rebuilt. Games are kept oldest first and listed newest first, so
 * row numbers run against the order in each test's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "control/GameHistory.h"
#include "platform/scene/RoundedRect.h"
#include "ui/FocusRing.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/windows/HistoryPage.h"
#include "ui/windows/StatsScreen.h"

namespace ui {
namespace {

using control::GameRecord;
using R = GameRecord::Result;
using testing::UiFixture;

// An empty `daily` makes a numbered deal; a date makes the page name the day instead of the
// number, although the number is kept. The move list is the same for all records, so a replay can
// be checked for carrying it.
GameRecord Game(int deal, R result, int moves, int seconds, int score, const std::string& daily = "") {
  GameRecord game;
  game.deal = deal;
  game.daily = daily;
  game.result = result;
  game.moves = moves;
  game.seconds = seconds;
  game.score = score;
  game.moveList = "1+2+3";
  return game;
}

class HistoryPageTest : public UiFixture {
 protected:
  void Keep(const std::vector<GameRecord>& games) {
    // The history object ends with this call, so the games reach the page through the store alone.
    control::GameHistory history(store);
    for (const GameRecord& g : games) history.Append(g);
  }
  // Statistics, then its History button, as the player goes.
  HistoryPage* Open() {
    manager->ShowStats();
    host.Advance(0.5);
    platform::Node* button = Find("StatsPref")->FindDescendant("History");
    // An EXPECT with a null return, because gtest's ASSERT macros return without a value and
    // cannot be used in a function that returns a pointer.
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    Tap(*button);
    host.Advance(0.1);
    return Find("StatsPref")->GetComponent<HistoryPage>();
  }
  platform::Node* Window() const { return Find("StatsPref"); }
  // Do not keep the pointer across a rebuild of the view; call this again instead.
  ScrollList* List() const { return Window()->FindDescendant("List")->GetComponent<ScrollList>(); }
  // The texts of a shown row, cell by cell.
  std::vector<std::string> Row(int slot) const {
    platform::Node* row = Window()->FindDescendant("List")->FindChild("Row" + std::to_string(slot));
    std::vector<std::string> cells;
    // A row that is missing or switched off gives an empty list, which the tests use to find the
    // end of the games.
    if (!row || !row->ActiveSelf()) return cells;
    for (int c = 0; c < 4; ++c) cells.push_back(TextOf(row->FindChild("Cell" + std::to_string(c))));
    return cells;
  }
  std::string Best(int c) const { return TextOf(Window()->FindDescendant("Bests")->FindChild("Value" + std::to_string(c))); }
  // Tab, as the player presses it, until the focus ring stands on the node.
  void FocusOn(platform::Node& node) {
    // The ring must be visible as well as on the node, since focus without a shown ring is not
    // enough. Twenty presses bound the loop if the node is never reached.
    for (int i = 0; i < 20 && !(FocusRing::instance()->Shown() && FocusRing::instance()->Focused() == &node); ++i) {
      host.Key(platform::Key::Tab);
    }
    ASSERT_EQ(FocusRing::instance()->Focused(), &node);
  }
  void Press(const std::string& name) {
    platform::Node* node = Window()->FindDescendant(name);
    // A failed assertion leaves just this helper; the calling test carries on with its next line.
    ASSERT_NE(node, nullptr) << name;
    Tap(*node);
    host.Advance(0.1);
  }
};

TEST_F(HistoryPageTest, ListsTheGamesNewestFirstWithTheirDealResultTimeAndMoves) {
  // The last game kept is row 0. Times are minutes and seconds: 252 is 4 times 60 plus 12,
  // "04:12", and 75 is "01:15". Deal 3 has a date, so its number does not appear.
  Keep({Game(617, R::Won, 98, 252, 500), Game(11982, R::Lost, 20, 75, 10), Game(3, R::Solved, 70, 40, 0, "2027-01-04")});
  HistoryPage* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf(Window()->FindDescendant("Title")), "HISTORY");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Daily 2027-01-04", "Solved", "00:40", "70"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Deal 11982", "Lost", "01:15", "20"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Deal 617", "Won", "04:12", "98"}));
  EXPECT_TRUE(Row(3).empty());
  EXPECT_FALSE(Window()->FindDescendant("Empty")->ActiveSelf());
}

TEST_F(HistoryPageTest, TheFilterShowsOneResultAndAllBringsEveryGameBack) {
  Keep({Game(1, R::Won, 90, 100, 1), Game(2, R::Lost, 9, 10, 1), Game(3, R::Won, 80, 200, 1), Game(4, R::Solved, 5, 5, 1)});
  HistoryPage* page = Open();
  struct Case {
    const char* pill;
    std::vector<std::string> deals;
  };
  const Case cases[] = {{"FilterWon", {"Deal 3", "Deal 1"}},
                        {"FilterLost", {"Deal 2"}},
                        {"FilterSolved", {"Deal 4"}},
                        {"FilterAll", {"Deal 4", "Deal 3", "Deal 2", "Deal 1"}}};
  for (const Case& c : cases) {
    Press(c.pill);
    std::vector<std::string> deals;
    // Bounded by the rows on screen and ended by the first empty one, so rows left over from a
    // longer filter result would show up as extra deals.
    for (int slot = 0; slot < List()->Rows() && !Row(slot).empty(); ++slot) deals.push_back(Row(slot)[0]);
    EXPECT_EQ(deals, c.deals) << c.pill;
    // The pill chosen stands out from the others.
    EXPECT_EQ(Window()->FindDescendant(c.pill)->GetComponent<platform::RoundedRect>()->GetColor(), style::Felt()) << c.pill;
  }
  EXPECT_EQ(page->Filter(), control::HistoryFilter::All);
}

TEST_F(HistoryPageTest, ASelectedGameShowsTheBestsOfItsDeal) {
  Keep({Game(617, R::Won, 110, 300, 400), Game(617, R::Lost, 20, 50, 10), Game(617, R::Won, 98, 320, 380),
        Game(618, R::Lost, 5, 5, 0), Game(617, R::Won, 120, 252, 500, "2027-01-04")});
  Open();
  // The newest is selected at first: the day's challenge, a deal of its own.
  EXPECT_EQ(TextOf(Window()->FindDescendant("Bests")->FindChild("Title")), "Daily 2027-01-04");
  // One game, although the same deal number was played three more times outside the challenge.
  EXPECT_EQ(Best(0), "1");

  // A tap on deal 618's row: never won, so no best yet.
  Tap(*Window()->FindDescendant("List")->FindChild("Row1"));
  host.Advance(0.1);
  EXPECT_EQ(TextOf(Window()->FindDescendant("Bests")->FindChild("Title")), "Deal 618");
  EXPECT_EQ((std::vector<std::string>{Best(0), Best(1), Best(2), Best(3), Best(4)}),
            (std::vector<std::string>{"1", "0", "—", "—", "—"}));

  Tap(*Window()->FindDescendant("List")->FindChild("Row2"));
  host.Advance(0.1);
  EXPECT_EQ(TextOf(Window()->FindDescendant("Bests")->FindChild("Title")), "Deal 617");
  EXPECT_EQ((std::vector<std::string>{Best(0), Best(1), Best(2), Best(3), Best(4)}),
            (std::vector<std::string>{"3", "2", "98", "05:00", "400"}));
}

TEST_F(HistoryPageTest, ALongHistoryScrollsByWheelDragAndKeys) {
  std::vector<GameRecord> games;
  // Deal numbers follow the order of keeping, so the top row shows 40 minus the first visible
  // index.
  for (int deal = 1; deal <= 40; ++deal) games.push_back(Game(deal, R::Lost, deal, deal, 0));
  Keep(games);
  Open();
  ScrollList* list = List();
  const int rows = list->Rows();
  // Without more games than rows nothing could scroll, and the checks below would mean nothing.
  ASSERT_LT(rows, 40);
  platform::Node& room = list->GetNode();
  const platform::Vec2 at = host.ScreenCenterOf(room);
  EXPECT_EQ(Row(0)[0], "Deal 40");

  // The wheel: a notch towards the player goes down the list, away goes back up.
  host.Wheel(at, -1);
  EXPECT_EQ(list->First(), ScrollList::kWheelRows);
  EXPECT_EQ(Row(0)[0], "Deal " + std::to_string(40 - ScrollList::kWheelRows));
  // More notches than were scrolled: the list stops at its first row.
  host.Wheel(at, 5);
  EXPECT_EQ(list->First(), 0);

  // A drag upwards by four rows brings four later games up.
  const float rowPixels = (room.Size().y / static_cast<float>(rows)) * (static_cast<float>(host.Height()) / world.CanvasSize().y);
  // The extra 0.2 of a row keeps rounding from falling short of four, and still does not reach a
  // fifth.
  host.Drag(at, {at.x, at.y - 4.2f * rowPixels}, 12);
  EXPECT_EQ(list->First(), 4);
  host.Drag(at, {at.x, at.y + 10 * rowPixels}, 12);
  EXPECT_EQ(list->First(), 0);

  // The keys move the selection and keep it in view.
  host.Key(platform::Key::End);
  EXPECT_EQ(list->Selected(), 39);
  // The last game sits in the bottom row, so the first visible index is 40 less the rows shown.
  EXPECT_EQ(list->First(), 40 - rows);
  EXPECT_EQ(Row(rows - 1)[0], "Deal 1");
  host.Key(platform::Key::PageUp);
  EXPECT_EQ(list->Selected(), 39 - rows);
  host.Key(platform::Key::Home);
  EXPECT_EQ(list->Selected(), 0);
  EXPECT_EQ(list->First(), 0);
  // The arrows are the list's once the keyboard's focus is on it.
  FocusOn(room);
  host.Key(platform::Key::Down);
  host.Key(platform::Key::Down);
  EXPECT_EQ(list->Selected(), 2);
  EXPECT_EQ(FocusRing::instance()->Focused(), &room);
  // Selection 2 is deal 40 - 2 = 38: the bests follow the keyboard as they follow a tap.
  EXPECT_EQ(TextOf(Window()->FindDescendant("Bests")->FindChild("Title")), "Deal 38");

  // A window over the page takes the keys.
  manager->ShowDialog("X", "Y", {{"Ok", 0, [this] { manager->Close(); }}});
  host.Advance(0.5);
  host.Key(platform::Key::End);
  EXPECT_EQ(list->Selected(), 2);
}

TEST_F(HistoryPageTest, ALostGameNamesTheMoveThatLostIt) {
  GameRecord lost = Game(617, R::Lost, 20, 75, 10);
  // Places count from 0 and the sentence from 1, so Column(4) reads "column 5". The last field,
  // 13, is the move number as printed.
  lost.losingMove = control::LosingMove{{solver::Place::Column(4), solver::Place::Cell(0), 1}, 16, 13};
  Keep({lost, Game(618, R::Won, 90, 200, 300)});
  Open();
  platform::Node* words = Window()->FindDescendant("Bests")->FindChild("LosingMove");
  // The won game, newest and selected, was lost by no move.
  EXPECT_EQ(TextOf(words), "");
  Tap(*Window()->FindDescendant("List")->FindChild("Row1"));
  host.Advance(0.1);
  EXPECT_EQ(TextOf(words), "Moving 3\u2665 from column 5 to a free cell, move 13.");
}

TEST_F(HistoryPageTest, TheChartHasABarForEachOfTheLastFiftyWins) {
  std::vector<GameRecord> games;
  // The wins are numbered 0 to 54, and the last fifty are 5 to 54. The newest sets both peaks: 100
  // + 54 = 154 seconds, "02:34", and 60 + 54 = 114 moves.
  for (int i = 0; i < 55; ++i) games.push_back(Game(i, R::Won, 60 + i, 100 + i, 0));
  // Newest of all but lost, so it must not take a bar or push a win out.
  games.push_back(Game(99, R::Lost, 1, 1, 0));
  Keep(games);
  Open();
  platform::Node* time = Window()->FindDescendant("TimeChart");
  platform::Node* moves = Window()->FindDescendant("MovesChart");
  ASSERT_TRUE(time && moves);
  EXPECT_NE(time->FindChild("Bar49"), nullptr);
  EXPECT_EQ(time->FindChild("Bar50"), nullptr);
  // Each chart is scaled to its own highest value, the newest win at the right.
  EXPECT_EQ(TextOf(time->FindChild("Highest")), "02:34");
  EXPECT_EQ(TextOf(moves->FindChild("Highest")), "114");
  EXPECT_GT(moves->FindChild("Bar49")->Size().y, moves->FindChild("Bar0")->Size().y);
}

TEST_F(HistoryPageTest, AnEmptyHistorySaysSoAndOffersNoReplay) {
  int replays = 0;
  // With a service present the button is there, so its being disabled comes from having no game to
  // replay.
  manager->services.replayGame = [&](const GameRecord&) { ++replays; };
  Open();
  EXPECT_TRUE(Window()->FindDescendant("Empty")->ActiveSelf());
  EXPECT_TRUE(Row(0).empty());
  EXPECT_FALSE(Window()->FindDescendant("Replay")->GetComponent<UiButton>()->Interactable());
  Press("Replay");
  EXPECT_EQ(replays, 0);
  EXPECT_NE(Window()->FindDescendant("Chart")->FindChild("Empty"), nullptr);
}

TEST_F(HistoryPageTest, ReplayHandsTheSelectedGameOverAndStatisticsComesBack) {
  Keep({Game(617, R::Won, 98, 252, 500), Game(618, R::Lost, 20, 75, 10)});
  std::vector<GameRecord> replayed;
  manager->services.replayGame = [&](const GameRecord& g) { replayed.push_back(g); };
  Open();
  Tap(*Window()->FindDescendant("List")->FindChild("Row1"));
  host.Advance(0.1);
  Press("Replay");
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0].deal, 617);
  EXPECT_EQ(replayed[0].moveList, "1+2+3");
  // Enter on the selection replays it too, with the keyboard's focus on the list.
  FocusOn(List()->GetNode());
  host.Key(platform::Key::Enter);
  EXPECT_EQ(replayed.size(), 2u);

  Press("Statistics");
  EXPECT_EQ(Window()->GetComponent<StatsScreen>()->CurrentPage(), StatsScreen::Page::Figures);
  EXPECT_EQ(TextOf(Window()->FindDescendant("Title")), "STATISTICS");
}

TEST_F(HistoryPageTest, AViewBuiltAgainKeepsTheFilterScrollAndSelection) {
  std::vector<GameRecord> games;
  for (int deal = 1; deal <= 30; ++deal) games.push_back(Game(deal, deal % 2 ? R::Won : R::Lost, deal, deal, 0));
  Keep(games);
  manager->services.replayGame = [](const GameRecord&) {};
  Open();
  Press("FilterWon");
  List()->ScrollBy(3);
  Tap(*Window()->FindDescendant("List")->FindChild("Row2"));
  host.Advance(0.1);
  // Read back rather than assumed to be 3, since the list may stop scrolling earlier.
  const int first = List()->First();
  const int selected = List()->Selected();
  // As a turn of the window does.
  Window()->GetComponent<WindowLayout>()->Rebuild();
  host.Advance(0.1);
  EXPECT_EQ(List()->First(), first);
  EXPECT_EQ(List()->Selected(), selected);
  EXPECT_EQ(Window()->GetComponent<HistoryPage>()->Filter(), control::HistoryFilter::Won);
  EXPECT_TRUE(Window()->FindDescendant("Replay")->ActiveSelf());
  // The odd deals were won, so the filtered list runs 29, 27, 25 and index k is deal 29 - 2k. Row
  // 2 has index first + 2: with first at 3 that is index 5, deal 19.
  EXPECT_EQ(TextOf(Window()->FindDescendant("Bests")->FindChild("Title")), "Deal " + std::to_string(29 - 2 * (first + 2)));
}

TEST_F(HistoryPageTest, WithoutAReplayServiceThereIsNoReplayButton) {
  Keep({Game(617, R::Won, 98, 252, 500)});
  Open();
  // Hidden here, whereas an empty history with a service shows the button disabled.
  EXPECT_FALSE(Window()->FindDescendant("Replay")->ActiveSelf());
}

}  // namespace
}  // namespace ui
