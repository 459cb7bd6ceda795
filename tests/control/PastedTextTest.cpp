#include <gtest/gtest.h>

#include <string>

#include "control/PastedText.h"
#include "solver/GameText.h"
#include "solver/PositionText.h"
#include "solver/ShareCode.h"
#include "solver/Solver.h"

namespace control {
namespace {

// A game of deal 617: its first moves of a solution.
solver::TextGame Game617(std::size_t moves) {
  const auto solution = solver::Solver().SolveDeal(617).moves;
  return {617, {solver::Position::FromDealNumber(617), 4},
          {solution.begin(), solution.begin() + static_cast<std::ptrdiff_t>(moves)}};
}

std::string CodeOf(const solver::TextGame& game) { return solver::ShareCode::Write(game); }

// Every form Copy game and other tools give reads as its game: the text with its share code, the
// code alone (with blanks around it, in lower case), the text alone and a bare position.
TEST(PastedTextTest, ReadsEachFormAsItsGame) {
  const solver::TextGame game = Game617(10);
  std::string lower = CodeOf(game);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string position = solver::WritePosition(solver::FinalPosition(game), 4);
  struct Case {
    std::string name;
    std::string text;
    bool hasMoves;
  };
  const Case cases[] = {
      {"copied game", PastedText::WriteGame(game), true},
      {"share code", "\n  " + CodeOf(game) + "  \r\n", true},
      {"share code in lower case", lower, true},
      {"game text", solver::WriteGame(game), true},
      {"position", position, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto read = PastedText::Read(c.text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(solver::WritePosition(solver::FinalPosition(*read), 4), position);
    if (c.hasMoves) {
      EXPECT_EQ(read->deal, 617);
      EXPECT_EQ(read->moves, game.moves);
    } else {
      EXPECT_FALSE(read->deal);
      EXPECT_TRUE(read->moves.empty());
    }
  }
}

// Copy game's text ends in the share code of the same game, on a line of its own; a game from a
// position has no code.
TEST(PastedTextTest, CopyGameEndsInTheShareCode) {
  const solver::TextGame game = Game617(6);
  const std::string text = PastedText::WriteGame(game);
  EXPECT_EQ(text, solver::WriteGame(game) + "\n" + CodeOf(game) + "\n");
  solver::TextGame fromPosition = game;
  fromPosition.deal.reset();
  EXPECT_EQ(PastedText::WriteGame(fromPosition), solver::WriteGame(fromPosition));
}

// What does not read is refused with its first fault named: nothing, a NUL byte, more than the
// bound, a code whose check character is wrong (alone, or under a game whose code it is not
// taken from), and a text of cards that is no position.
TEST(PastedTextTest, RefusesWhatDoesNotReadNamingWhy) {
  std::string wrongCheck = CodeOf(Game617(8));
  wrongCheck.back() = wrongCheck.back() == '7' ? '8' : '7';
  struct Case {
    std::string name;
    std::string text;
    std::string fault;  // a word the message holds
  };
  const Case cases[] = {
      {"blank", " \n\t\n", "no text"},
      {"NUL byte", std::string("Deal: 1\0", 8), "NUL"},
      {"too long", std::string(PastedText::kMaxBytes + 1, '\n'), "KiB"},
      {"wrong check character", wrongCheck, "check"},
      {"a card twice", "AH AH\n", "AH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(PastedText::Read(c.text, error));
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace control
