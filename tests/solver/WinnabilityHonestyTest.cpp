#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "TableChecker.h"
#include "control/solve/WinnabilityChecker.h"
#include "solver/MoveGenerator.h"
#include "solver/Position.h"
#include "solver/Solver.h"

namespace {

using solver::Outcome;

// The test's own search stops past this many positions; the solver's exhaustive one has no limit.
constexpr std::size_t kOwnSearchLimit = 300'000;
constexpr std::size_t kOwnWinLimit = 20'000;
constexpr int kWinsToCrossCheck = 40;

// A table the player could have reached: random legal moves from the deal (none played for them,
// as the game plays none unless asked), with the moves that led there.
struct Reached {
  solver::Position position;
  std::vector<std::string> moves;
};

Reached PlayRandomly(int deal, int freeCells, int steps, std::mt19937& random) {
  Reached r{solver::Position::FromDealNumber(deal), {}};
  solver::MoveList moves;
  for (int step = 0; step < steps; ++step) {
    solver::MoveGenerator::Generate(r.position, freeCells, moves);
    if (moves.Empty()) break;
    const solver::Move move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))].move;
    r.position.Apply(move);
    r.moves.push_back(move.ToString());
  }
  return r;
}

// A search of its own, sharing nothing with the solver but the cards' places: every legal move
// (any run the free space can carry, to any column, a free cell or home; nothing played
// automatically), every position once. Columns and cells are sorted for the key, which changes no
// answer. Nothing when the space is larger than limit positions.
class ExhaustiveSearch {
 public:
  ExhaustiveSearch(const solver::Position& p, int freeCells) : cellCount_(freeCells) {
    for (int c = 0; c < solver::Position::kColumns; ++c) {
      start_.columns.emplace_back(p.columns[c].begin(), p.columns[c].begin() + p.heights[c]);
    }
    for (int i = 0; i < freeCells; ++i) {
      if (p.cells[i] != 0) start_.cells.push_back(p.cells[i]);
    }
    for (int suit = 0; suit < 4; ++suit) start_.home[suit] = p.home[suit];
  }

  std::optional<bool> Winnable(std::size_t limit) {
    std::vector<Table> stack{start_};
    seen_.insert(Key(start_));
    while (!stack.empty()) {
      const Table t = std::move(stack.back());
      stack.pop_back();
      if (t.home[0] + t.home[1] + t.home[2] + t.home[3] == 52) return true;
      for (Table& next : Moves(t)) {
        if (!seen_.insert(Key(next)).second) continue;
        if (seen_.size() > limit) return std::nullopt;
        stack.push_back(std::move(next));
      }
    }
    return false;
  }

 private:
  struct Table {
    std::vector<std::vector<int>> columns;
    std::vector<int> cells;
    int home[4] = {0, 0, 0, 0};
  };
  static int Rank(int card) { return (card - 1) % 13 + 1; }
  static int Suit(int card) { return (card - 1) / 13; }
  static bool Red(int card) { return Suit(card) <= 1; }
  static bool Fits(int card, int onto) { return Rank(card) + 1 == Rank(onto) && Red(card) != Red(onto); }

  static std::string Key(const Table& t) {
    std::vector<std::string> columns;
    for (const auto& column : t.columns) columns.emplace_back(column.begin(), column.end());
    std::sort(columns.begin(), columns.end());
    std::vector<int> cells = t.cells;
    std::sort(cells.begin(), cells.end());
    std::string key(cells.begin(), cells.end());
    key += '|';
    for (const auto& column : columns) key += column + '/';
    return key;
  }

  std::vector<Table> Moves(const Table& t) const {
    std::vector<Table> out;
    const int emptyCells = cellCount_ - static_cast<int>(t.cells.size());
    int emptyColumns = 0;
    for (const auto& column : t.columns) emptyColumns += column.empty() ? 1 : 0;
    const auto home = [&](int card) { return t.home[Suit(card)] + 1 == Rank(card); };
    // From a free cell.
    for (std::size_t i = 0; i < t.cells.size(); ++i) {
      const int card = t.cells[i];
      Table base = t;
      base.cells.erase(base.cells.begin() + static_cast<std::ptrdiff_t>(i));
      if (home(card)) {
        Table next = base;
        ++next.home[Suit(card)];
        out.push_back(std::move(next));
      }
      for (std::size_t c = 0; c < t.columns.size(); ++c) {
        if (t.columns[c].empty() || Fits(card, t.columns[c].back())) {
          Table next = base;
          next.columns[c].push_back(card);
          out.push_back(std::move(next));
        }
      }
    }
    // From a column: its top card home or to a cell, or a run of its top onto another column.
    for (std::size_t s = 0; s < t.columns.size(); ++s) {
      const auto& from = t.columns[s];
      if (from.empty()) continue;
      const int top = from.back();
      if (home(top)) {
        Table next = t;
        next.columns[s].pop_back();
        ++next.home[Suit(top)];
        out.push_back(std::move(next));
      }
      if (emptyCells > 0) {
        Table next = t;
        next.columns[s].pop_back();
        next.cells.push_back(top);
        out.push_back(std::move(next));
      }
      int run = 1;
      while (run < static_cast<int>(from.size()) && Fits(from[from.size() - run], from[from.size() - run - 1])) ++run;
      for (std::size_t d = 0; d < t.columns.size(); ++d) {
        if (d == s) continue;
        const bool toEmpty = t.columns[d].empty();
        const int capacity = (emptyCells + 1) << (emptyColumns - (toEmpty ? 1 : 0));
        for (int count = 1; count <= std::min(run, capacity); ++count) {
          const int bottom = from[from.size() - count];
          if (!toEmpty && !Fits(bottom, t.columns[d].back())) continue;
          Table next = t;
          next.columns[d].insert(next.columns[d].end(), from.end() - count, from.end());
          next.columns[s].resize(from.size() - count);
          out.push_back(std::move(next));
        }
      }
    }
    return out;
  }

  int cellCount_;
  Table start_;
  std::unordered_set<std::string> seen_;
};

Outcome InGameVerdict(control::WinnabilityChecker& checker, const solver::Position& p, int freeCells,
                      std::vector<solver::Move>& line) {
  const std::uint64_t ticket = checker.Check(p, freeCells);
  EXPECT_TRUE(checker.WaitIdle(std::chrono::minutes(2)));
  auto answer = checker.Take();
  if (!answer || answer->ticket != ticket) {
    ADD_FAILURE() << "no answer from the check";
    return Outcome::GaveUp;
  }
  line = std::move(answer->line);
  return answer->outcome;
}

// The in-game check never says a table is lost when a search without a limit finds a win, and
// every win it offers plays through on the referee's own table from the deal. Tables with fewer
// free cells are checked with the cells in play, as the game counts them.
TEST(WinnabilityHonestyTest, EveryVerdictOfTheInGameCheckHoldsOnRandomlyPlayedTables) {
  control::WinnabilityChecker checker;
  solver::Solver full;
  solver::SolverOptions unlimited;
  unlimited.maxStates = std::numeric_limits<std::size_t>::max();
  unlimited.restarts = false;
  unlimited.shorten = false;
  std::mt19937 random(20270104);
  int winnable = 0;
  int lost = 0;
  int unknown = 0;
  int lostCrossChecked = 0;
  int winnableCrossChecked = 0;
  int winnableTried = 0;
  for (int deal = 1; deal <= 500; ++deal) {
    const int freeCells = deal % 10 == 0 ? 2 : deal % 5 == 0 ? 3 : 4;
    const int steps = 5 + static_cast<int>(random() % 60);
    const Reached reached = PlayRandomly(deal, freeCells, steps, random);
    SCOPED_TRACE("deal " + std::to_string(deal) + ", " + std::to_string(reached.moves.size()) + " random moves, " +
                 std::to_string(freeCells) + " cells");
    std::vector<solver::Move> line;
    switch (InGameVerdict(checker, reached.position, freeCells, line)) {
      case Outcome::Solved: {
        ++winnable;
        TableChecker referee(deal, freeCells);
        bool played = true;
        for (const std::string& move : reached.moves) played = played && referee.Play(move);
        ASSERT_TRUE(played) << "the random play itself: " << referee.Error();
        for (const solver::Move& move : line) {
          ASSERT_TRUE(referee.Play(move.ToString())) << move.ToString() << ": " << referee.Error();
        }
        EXPECT_TRUE(referee.AllHome()) << "the offered line does not win";
        // The test's own search must see wins too, or its agreement on the lost tables says nothing.
        // A few suffice: a deep win is costly to find without the solver's guidance.
        if (winnableTried++ >= kWinsToCrossCheck) break;
        if (const std::optional<bool> own = ExhaustiveSearch(reached.position, freeCells).Winnable(kOwnWinLimit)) {
          ++winnableCrossChecked;
          EXPECT_TRUE(*own) << "the test's own search finds no win where the check played one";
        }
        break;
      }
      case Outcome::Unsolvable: {
        ++lost;
        solver::SolverOptions options = unlimited;
        options.freeCells = freeCells;
        EXPECT_EQ(full.Solve(reached.position, options).outcome, Outcome::Unsolvable);
        // And by a search that shares no rule with the solver, where its space is small enough.
        const std::optional<bool> own = ExhaustiveSearch(reached.position, freeCells).Winnable(kOwnSearchLimit);
        if (own) {
          ++lostCrossChecked;
          EXPECT_FALSE(*own) << "a win exists that the check called lost";
        }
        break;
      }
      case Outcome::GaveUp:
        ++unknown;
        break;
    }
  }
  std::printf(
      "in-game verdicts of 500 tables: %d winnable (line checked; %d also won by the test's own search), %d lost "
      "(agreed by the unlimited search; %d by the test's own search too), %d unknown\n",
      winnable, winnableCrossChecked, lost, lostCrossChecked, unknown);
  RecordProperty("winnableCrossChecked", winnableCrossChecked);
  RecordProperty("lostCrossChecked", lostCrossChecked);
  RecordProperty("winnable", winnable);
  RecordProperty("lost", lost);
  RecordProperty("unknown", unknown);
  // Random play loses many deals: the lost side of the check is exercised, not only the wins.
  EXPECT_GT(lost, 0);
  EXPECT_GT(winnableCrossChecked, 0);
}

}  // namespace
