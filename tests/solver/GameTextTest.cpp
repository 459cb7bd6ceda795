/*
 * Checks that moves and whole games survive being written as text and read back. Single moves are
 * tried on one fixed table with two free cells, whole games on random play and on a solver's
 * solution. A game read back is replayed from its own start to its final position, so a wrong
 * start or a wrong move count shows up there. Refused text must also come with an error message.
 */
#include <gtest/gtest.h>

#include <string>

#include "PositionBuilder.h"
#include "RandomPlay.h"
#include "solver/GameText.h"
#include "solver/MoveGenerator.h"
#include "solver/Solver.h"

namespace {

using solver::Move;
using solver::Place;
using solver::Position;

// Columns are written from 1 and cells from a, so Column(0) to Cell(1) becomes 1b.
struct WrittenMove {
  const char* name;
  Move move;
  std::string text;
};

// Columns 1 and 2 hold runs; column 3 is empty, column 4 holds a nine of clubs.
const Position kRuns = MakePosition({"KC 9S 8H 7C 6D", "5S 4D", "", "9C", "AD", "2D", "3D", "4S"});

class StandardMoveText : public testing::TestWithParam<WrittenMove> {};

TEST_P(StandardMoveText, WritesAndReadsTheMove) {
  const auto& param = GetParam();
  // A row with an illegal move would prove nothing about the text, so the table itself is checked
  // first.
  ASSERT_TRUE(kRuns.IsLegal(param.move, 2));
  EXPECT_EQ(solver::StandardMove(kRuns, param.move, 2), param.text);
  std::string error;
  const auto read = solver::ReadStandardMove(param.text, kRuns, 2, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(*read, param.move);
}

// In the last row 5S 4D could move as a whole, since the capacity is three, so sending only the 4D
// needs the count in 23(1).
INSTANTIATE_TEST_SUITE_P(
    Moves, StandardMoveText,
    testing::Values(WrittenMove{"ToCell", {Place::Column(0), Place::Cell(1), 1}, "1b"},
                    WrittenMove{"Home", {Place::Column(4), Place::Home(), 1}, "5h"},
                    // The destination needs the eight of hearts: three cards go.
                    WrittenMove{"OntoACard", {Place::Column(0), Place::Column(3), 3}, "14"},
                    // Onto an empty column the most go (two cells and no other empty column: three).
                    WrittenMove{"EmptyColumnMost", {Place::Column(0), Place::Column(2), 3}, "13"},
                    WrittenMove{"EmptyColumnFewer", {Place::Column(0), Place::Column(2), 2}, "13(2)"},
                    WrittenMove{"EmptyColumnOne", {Place::Column(1), Place::Column(2), 1}, "23(1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardMoveText, RefusesWhatIsNoMoveOrNotAllowed) {
  // Here 19 names a ninth column, 1c a third cell where two are in play, and 41 would put 9C on
  // 6D.
  for (const std::string word : {"", "1", "19", "h1", "1x", "13(0)", "13(9)", "1b(1)", "13(", "13()", "41", "ab", "1c"}) {
    std::string error;
    EXPECT_FALSE(solver::ReadStandardMove(word, kRuns, 2, error).has_value()) << word;
    EXPECT_FALSE(error.empty()) << word;
  }
}

// Random play (partial runs onto empty columns included) written as a game reads back move for move.
TEST(GameText, GamesReadBackMoveForMove) {
  for (const int cells : {4, 2}) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      // Odd seeds keep their deal number. Even seeds drop it, though the cards still come from
      // deal seed * 1000, so the text itself has to carry the start.
      solver::TextGame game{seed % 2 ? std::optional<int>(static_cast<int>(seed) * 1000) : std::nullopt, {}, {}};
      game.start = {Position::FromDealNumber(static_cast<int>(seed) * 1000), cells};
      Position p = game.start.position;
      std::mt19937 random(seed);
      solver::MoveList moves;
      for (int step = 0; step < 200; ++step) {
        solver::MoveGenerator::Generate(p, cells, moves);
        if (moves.Empty()) break;
        // The move is copied out because the list is filled again on the next step. The check for
        // an empty list above also keeps this remainder from dividing by zero.
        const Move move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))].move;
        p.Apply(move);
        game.moves.push_back(move);
      }
      const std::string text = solver::WriteGame(game);
      std::string error;
      const auto read = solver::ReadGame(text, error);
      ASSERT_TRUE(read.has_value()) << error << "\n" << text;
      EXPECT_EQ(read->deal, game.deal);
      EXPECT_EQ(read->start.freeCells, cells);
      EXPECT_EQ(read->moves, game.moves) << text;
      EXPECT_EQ(solver::FinalPosition(*read), p);
    }
  }
}

TEST(GameText, ASolutionReadBackWinsTheDeal) {
  solver::Solver solver;
  const auto result = solver.SolveDeal(617);
  ASSERT_EQ(result.outcome, solver::Outcome::Solved);
  const std::string text = solver::WriteGame({617, {Position::FromDealNumber(617), 4}, result.moves});
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. It also shows that a game with four cells gets no Freecells line.
  EXPECT_EQ(text.rfind("Deal: 617\nMoves: ", 0), 0u) << text;
  std::string error;
  const auto read = solver::ReadGame(text, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_TRUE(solver::FinalPosition(*read).IsWon());
}

TEST(GameText, RefusalsNameTheFirstFault) {
  const struct {
    // Moves and lines are counted from 1 in the messages. In the first case the fourth move is
    // named and the 8a after it is not reached.
    std::string text;
    std::string error;
  } cases[] = {
      {"Deal: 617\nMoves: 7a 83 7b 7b 8a\n", "move 4: '7b' is not allowed"},
      {"Deal: 617\nMoves: 7a zz\n", "move 2: 'zz' is not a move"},
      {"Deal: six\nMoves: 7a\n", "line 1: the deal is not a number"},
      {"Deal: 617\n5S\nMoves: 7a\n", "line 2: only a Freecells line"},
      {"Deal: 617\nFreecells: - -\nMoves: 7a 8b 7c\n", "move 3: '7c' is not allowed"},
      {"JD KD\nMoves: 1a\n", "no"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(solver::ReadGame(c.text, error).has_value()) << c.text;
    // Only a part of the message has to match, so its other wording can change freely.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
  }
}

TEST(GameText, ADealWithFewerCellsKeepsItsCount) {
  std::string error;
  const auto read = solver::ReadGame("Deal: 617\nFreecells: - - -\nMoves: 7a 83\n", error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->start.freeCells, 3);
  // Each dash stands for one empty cell, and writing must restore the line because the count is
  // not four.
  EXPECT_EQ(solver::WriteGame(*read), "Deal: 617\nFreecells: - - -\nMoves: 7a 83\n");
}

}  // namespace
