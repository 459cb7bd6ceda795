/*
 * Checks that a game, meaning a deal number, a cell count and a list of moves, survives being
 * packed into a short code and read back. RandomGame supplies legal games to encode; the other
 * tests damage a code, bound its length, or try a game that can't have one.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/MoveGenerator.h"
#include "solver/ShareCode.h"
#include "solver/Solver.h"

namespace {

using solver::ShareCode;
using solver::TextGame;

// Plays without automatic foundation moves, so the recorded list holds each change made to the
// table. The game is shorter than steps if no legal move is left.
TextGame RandomGame(int deal, int cells, unsigned seed, int steps) {
  TextGame game{deal, {solver::Position::FromDealNumber(deal), cells}, {}};
  solver::Position p = game.start.position;
  std::mt19937 random(seed);
  solver::MoveList moves;
  for (int step = 0; step < steps; ++step) {
    solver::MoveGenerator::Generate(p, cells, moves);
    if (moves.Empty()) break;
    const auto move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))].move;
    p.Apply(move);
    game.moves.push_back(move);
  }
  return game;
}

TEST(ShareCode, GamesReadBackFromTheirCode) {
  for (const int deal : {1, 617, -5, 2147483647}) {
    for (const int cells : {4, 1}) {
      // The cast comes before the addition because 2147483647 + 7 would overflow an int. Unsigned
      // arithmetic wraps instead, so deal -5 gives seed 2.
      const TextGame game = RandomGame(deal, cells, static_cast<unsigned>(deal) + 7, 150);
      const std::string code = ShareCode::Write(game);
      ASSERT_EQ(code.rfind("FC", 0), 0u);
      // These are 32 characters, five bits each; I, L, O and U are left out.
      EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos) << code;
      std::string error;
      const auto read = ShareCode::Read(code, error);
      ASSERT_TRUE(read.has_value()) << error << " " << code;
      EXPECT_EQ(read->deal, game.deal);
      EXPECT_EQ(read->start.freeCells, cells);
      EXPECT_EQ(read->moves, game.moves);
      std::string lower = code;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(ShareCode::Read(lower, error).has_value()) << error;
    }
  }
}

TEST(ShareCode, ASolutionIsShort) {
  solver::Solver solver;
  const auto result = solver.SolveDeal(617);
  // For 100 moves the bound is 2 + 105 * 8 / 5 + 2 = 172 characters.
  const std::string code = ShareCode::Write({617, {solver::Position::FromDealNumber(617), 4}, result.moves});
  // Eight bits a move, five a character.
  EXPECT_LE(code.size(), 2 + (5 + result.moves.size()) * 8 / 5 + 2) << code;
}

// A wrong check character is always refused; a mistyped character is refused by the check (or,
// the rare time the check passes, by the moves), and nothing of a refused code is taken.
TEST(ShareCode, AWrongCodeIsRefusedWhole) {
  const std::string code = ShareCode::Write(RandomGame(617, 4, 3, 60));
  std::string error;
  for (const char c : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
    if (c == code.back()) continue;
    std::string wrong = code;
    wrong.back() = c;
    EXPECT_FALSE(ShareCode::Read(wrong, error).has_value()) << wrong;
    EXPECT_NE(error.find("check character is wrong"), std::string::npos) << error;
  }
  int passedTheCheck = 0;
  // Skips the FC prefix and the final check character, which the loop above has already covered.
  for (std::size_t at = 2; at + 1 < code.size(); ++at) {
    std::string typo = code;
    // Z becomes Y and everything else becomes Z, so the character really changes at each place.
    typo[at] = typo[at] == 'Z' ? 'Y' : 'Z';
    const auto read = ShareCode::Read(typo, error);
    if (error.find("check character") == std::string::npos) ++passedTheCheck;
    if (read) {
      EXPECT_NE(read->moves, ShareCode::Read(code, error)->moves);
    }
  }
  // At most one typo in eight may get past the check: 12 for a code of 100 characters.
  EXPECT_LE(passedTheCheck * 8, static_cast<int>(code.size())) << "the check lets too many typos through";
  // In turn: nothing, a bare prefix, a wrong prefix, a letter outside the alphabet, punctuation,
  // and a very long text.
  for (const std::string& bad : std::vector<std::string>{"", "FC", "XX123", "FC12I4", "FC!!!!", std::string(20000, 'F')}) {
    EXPECT_FALSE(ShareCode::Read(bad, error).has_value()) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// The cards are those of deal 3, but the game's deal number is never set, and Write answers with
// an empty string instead of a code.
TEST(ShareCode, APositionHasNoCode) {
  TextGame game;
  game.start.position = solver::Position::FromDealNumber(3);
  EXPECT_EQ(ShareCode::Write(game), "");
}

}  // namespace
