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

std::set<std::string> Generated(const Position& p, int freeCells) {
  solver::MoveList list;
  solver::MoveGenerator::Generate(p, freeCells, list);
  std::set<std::string> moves;
  for (const auto& candidate : list) {
    EXPECT_TRUE(moves.insert(candidate.move.ToString()).second) << "offered twice: " << candidate.move.ToString();
  }
  return moves;
}

TEST(MoveGeneratorTest, OffersExactlyTheLegalMovesOfPositionsFromPlay) {
  for (int freeCells : {4, 1, 0}) {
    for (int deal = 1; deal <= 10; ++deal) {
      bool agreed = true;
      PlayRandomly(deal, freeCells, 250, static_cast<unsigned>(deal * 31 + freeCells),
                   [&](const Position&, const Move&, const Position& after) {
                     if (!agreed) return;
                     EXPECT_EQ(Generated(after, freeCells), LegalMovesByTrying(after, freeCells))
                         << "deal " << deal << " with " << freeCells << " cells";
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

}  // namespace
