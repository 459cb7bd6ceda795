#include "solver/MoveGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PositionBuilder.h"
#include "RandomPlay.h"

namespace {

using solver::Move;
using solver::Place;
using solver::PlaceKind;
using solver::Position;

// Every move the rules allow, found by trying each source, target and count on Position::IsLegal,
// then told the way the generator offers them: any empty free cell or column stands for the first
// one, and moving a whole column into an empty one, or a card from cell to cell, is no move at all.
std::set<std::string> LegalMovesByTrying(const Position& p, int freeCells) {
  std::vector<Place> places{Place::Home()};
  for (int c = 0; c < Position::kColumns; ++c) places.push_back(Place::Column(c));
  for (int i = 0; i < freeCells; ++i) places.push_back(Place::Cell(i));
  int firstEmptyCell = -1;
  for (int i = freeCells - 1; i >= 0; --i) {
    if (p.cells[i] == 0) firstEmptyCell = i;
  }
  int firstEmptyColumn = -1;
  for (int c = Position::kColumns - 1; c >= 0; --c) {
    if (p.heights[c] == 0) firstEmptyColumn = c;
  }
  std::set<std::string> moves;
  for (const auto& from : places) {
    for (const auto& to : places) {
      for (int count = 1; count < Position::kMaxHeight; ++count) {
        Move move{from, to, static_cast<std::uint8_t>(count)};
        if (!p.IsLegal(move, freeCells)) continue;
        if (from.kind == PlaceKind::FreeCell && to.kind == PlaceKind::FreeCell) continue;
        if (to.kind == PlaceKind::FreeCell) move.to = Place::Cell(firstEmptyCell);
        if (to.kind == PlaceKind::Column && p.heights[to.index] == 0) {
          if (from.kind == PlaceKind::Column && count == p.heights[from.index]) continue;
          move.to = Place::Column(firstEmptyColumn);
        }
        moves.insert(move.ToString());
      }
    }
  }
  return moves;
}

// The generated moves as text; the same whether the generator counts the runs itself or is given
// the column counts.
std::set<std::string> Generated(const Position& p, int freeCells, solver::MoveSet set = solver::MoveSet::All) {
  std::array<solver::Heuristic::ColumnCounts, Position::kColumns> counts;
  for (int c = 0; c < Position::kColumns; ++c) counts[c] = solver::Heuristic::CountColumn(p, c);
  solver::MoveList list;
  solver::MoveList withCounts;
  solver::MoveGenerator::Generate(p, freeCells, list, set);
  solver::MoveGenerator::Generate(p, freeCells, withCounts, set, counts.data());
  std::set<std::string> moves;
  for (const auto& candidate : list) {
    EXPECT_TRUE(moves.insert(candidate.move.ToString()).second) << "offered twice: " << candidate.move.ToString();
  }
  std::set<std::string> movesWithCounts;
  for (const auto& candidate : withCounts) movesWithCounts.insert(candidate.move.ToString());
  EXPECT_EQ(movesWithCounts, moves);
  return moves;
}

TEST(MoveGeneratorTest, OffersExactlyTheLegalMovesOfPositionsFromPlay) {
  for (int freeCells : {4, 1, 0}) {
    for (int deal = 1; deal <= 10; ++deal) {
      bool agreed = true;
      PlayRandomly(deal, freeCells, 250, static_cast<unsigned>(deal * 31 + freeCells),
                   [&](const Position&, const Move&, const Position& after) {
                     if (!agreed) return;
                     const auto all = Generated(after, freeCells);
                     EXPECT_EQ(all, LegalMovesByTrying(after, freeCells))
                         << "deal " << deal << " with " << freeCells << " cells";
                     for (const auto& move : Generated(after, freeCells, solver::MoveSet::Likely)) {
                       EXPECT_TRUE(all.count(move)) << "likely but not legal: " << move;
                     }
                     agreed = !::testing::Test::HasFailure();
                   });
    }
  }
}

// Runs limited by the capacity, partial runs into an empty column, and the cards each move names.
TEST(MoveGeneratorTest, RunsAndTheirCardsInASmallPosition) {
  // Column 1 ends in the run 9H 8S 7D. One empty cell and one empty column carry four cards
  // onto a card, but only two into the empty column itself.
  const Position p = MakePosition({"KC 9H 8S 7D", "TC", "", "8H", "QS", "JD", "3C", "2S"}, {"4D", "5S", "6D", ""});
  EXPECT_EQ(Generated(p, 4), LegalMovesByTrying(p, 4));

  solver::MoveList list;
  solver::MoveGenerator::Generate(p, 4, list);
  bool sawRunOntoTen = false;
  for (const auto& candidate : list) {
    if (candidate.move.ToString() == "1 2 3") {
      sawRunOntoTen = true;
      EXPECT_EQ(candidate.step.card, CardFromText("9H"));
      EXPECT_EQ(candidate.step.target, CardFromText("TC"));
    }
    if (candidate.move.to == Place::Column(2)) {
      EXPECT_EQ(candidate.step.target, solver::Step::kToEmptyColumn);
      EXPECT_LE(candidate.move.count, 2) << "one cell and no other empty column carry two cards";
    }
  }
  EXPECT_TRUE(sawRunOntoTen);
}

// The likely moves leave out a card that lies in sequence going to a cell, a card that fits on
// another column going to a cell, and part of a run going into an empty column; unless the card
// bared could go home.
TEST(MoveGeneratorTest, LikelyMovesLeaveOutMovesThatSeldomHelp) {
  struct Case {
    const char* what;
    Position position;
    const char* move;
    bool likely;
  };
  const std::array<int, 4> diamondsToFour{4, 0, 0, 0};
  const Case cases[] = {
      {"a card in sequence to a cell", MakePosition({"KC 9H 8S", "2C"}), "1 a 1", false},
      {"a card out of sequence to a cell", MakePosition({"KC 9H 8D", "2C"}), "1 a 1", true},
      {"a card in sequence on one that can go home", MakePosition({"KC 5D 4C", "2C"}, {}, diamondsToFour), "1 a 1", true},
      {"a card that fits on another column to a cell", MakePosition({"KC 7C", "QS 8H"}), "1 a 1", false},
      {"the same card onto that column", MakePosition({"KC 7C", "QS 8H"}), "1 2 1", true},
      {"part of a run into an empty column", MakePosition({"KC 9H 8S 7D", "2C"}), "1 3 1", false},
      {"the whole run into an empty column", MakePosition({"KC 9H 8S 7D", "2C"}), "1 3 3", true},
      {"part of a run baring a card that can go home", MakePosition({"KC 5D 4C 3H", "2C"}, {}, diamondsToFour), "1 3 2", true},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Generated(c.position, 4).count(c.move)) << c.what << ": not even legal";
    EXPECT_EQ(Generated(c.position, 4, solver::MoveSet::Likely).count(c.move) == 1, c.likely) << c.what;
  }
}

}  // namespace
