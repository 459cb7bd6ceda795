#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/solve/CoachMemory.h"

namespace control {
namespace {

using table::DataCardResume;

const std::vector<DataCardResume> kMoves{{24, -200, 28}, {13, 40, 7}, {5, -201, 9}, {30, 31, 2}};
const std::string kGame = "deal:617";

CoachMemory Lost() {
  CoachMemory memory;
  memory.losingMove = LosingMove{*solver::Move::Parse("5 b 1"), 5, 3};
  memory.winnable = {0, 2};
  return memory;
}

// The memory comes back onto the game and the moves it was kept with, and onto the same moves
// played on past it; with nothing known nothing is stored.
TEST(CoachMemory, ComesBackOntoTheMovesItWasKeptWith) {
  const std::string text = Lost().ToText(kGame, kMoves);
  EXPECT_EQ(CoachMemory::FromText(text, kGame, kMoves), Lost());
  std::vector<DataCardResume> playedOn = kMoves;
  playedOn.push_back({40, 41, 3});
  EXPECT_EQ(CoachMemory::FromText(text, kGame, playedOn), Lost());
  // The moves past the furthest it speaks of are not part of it.
  EXPECT_EQ(CoachMemory::FromText(Lost().ToText(kGame, playedOn), kGame, kMoves), Lost());

  CoachMemory winnableOnly;
  winnableOnly.winnable = {0, 1, 4};
  EXPECT_EQ(CoachMemory::FromText(winnableOnly.ToText(kGame, kMoves), kGame, kMoves), winnableOnly);
  EXPECT_EQ(CoachMemory().ToText(kGame, kMoves), "");
  EXPECT_TRUE(CoachMemory::FromText("", kGame, kMoves).Empty());
}

// Another game's memory, one whose moves were undone and played otherwise, and a damaged text
// (from a damaged store, or hostile) all give an empty memory.
TEST(CoachMemory, RefusesAnotherTableAndADamagedText) {
  const std::string text = Lost().ToText(kGame, kMoves);
  std::vector<DataCardResume> otherwise = kMoves;
  otherwise[1].bestPlaceId = 41;
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string damaged = text;
    const auto at = damaged.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return damaged.replace(at, from.size(), to);
  };
  const struct {
    std::string name;
    std::string text;
    std::vector<DataCardResume> moves;
  } cases[] = {
      {"another game", text, kMoves},
      {"moves played otherwise", text, otherwise},
      {"fewer moves than it speaks of", text, {kMoves.begin(), kMoves.begin() + 2}},
      {"a line missing", text.substr(0, text.rfind('\n')), kMoves},
      {"no number of moves", replaced("\n3\n", "\nthree\n"), kMoves},
      {"a losing move past the moves", replaced("5 b 1 5 3", "5 b 1 5 9"), kMoves},
      {"a card that is none", replaced("5 b 1 5 3", "5 b 1 60 3"), kMoves},
      {"a move from a foundation", replaced("5 b 1 5 3", "h b 1 5 3"), kMoves},
      {"a move that is no move", replaced("5 b 1 5 3", "5 b 99 5 3"), kMoves},
      {"winnable counts out of order", replaced("\n0 2", "\n2 0"), kMoves},
      {"a winnable count past the moves", replaced("\n0 2", "\n0 7"), kMoves},
      {"a winnable count that is no number", replaced("\n0 2", "\n0 -2"), kMoves},
  };
  for (const auto& c : cases) {
    const std::string& game = c.name == "another game" ? std::string("deal:618") : kGame;
    EXPECT_TRUE(CoachMemory::FromText(c.text, game, c.moves).Empty()) << c.name;
  }
}

}  // namespace
}  // namespace control
