/*
 * Checks how earlier games on the same deal are summed up and how a new game is marked against
 * them. DealBests::Of picks out the records that belong to the given game and keeps their counts
 * and bests, Line puts these into words, and NewBests::Of compares one more game with them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/DealBests.h"

namespace control {
namespace {

GameRecord Game(int deal, GameRecord::Result result, int moves, int seconds, int score, const std::string& daily = "") {
  GameRecord game;
  game.deal = deal;
  game.daily = daily;
  game.result = result;
  game.moves = moves;
  game.seconds = seconds;
  game.score = score;
  return game;
}

using R = GameRecord::Result;

TEST(DealBests, CountsTheDealsGamesAndItsBestWins) {
  const std::vector<GameRecord> games = {
      Game(617, R::Won, 110, 300, 400),  Game(617, R::Lost, 20, 50, 10),
      Game(617, R::Won, 98, 320, 380),   Game(617, R::Won, 120, 252, 500),
      Game(618, R::Won, 60, 100, 900),   Game(617, R::Solved, 70, 40, 999),
      // The day's challenge that happened to deal 617 is a deal of its own.
      Game(617, R::Won, 50, 30, 950, "2027-01-04"),
  };
  // Of the 617 games, five count as attempts and three as wins (110, 98 and 120 moves). The solved
  // one is an attempt but no win, so its 70 moves, 40 seconds and 999 points set no best.
  const DealBests bests = DealBests::Of(games, Game(617, R::Won, 0, 0, 0));
  EXPECT_EQ(bests.attempts, 5);
  EXPECT_EQ(bests.wins, 3);
  EXPECT_EQ(bests.fewestMoves, 98);
  EXPECT_EQ(bests.bestSeconds, 252);
  EXPECT_EQ(bests.bestScore, 500);
  // The line joins bests of different games: the 98 moves took 320 seconds, while 252 seconds,
  // 4:12, belong to the win in 120 moves.
  EXPECT_EQ(bests.Line(Game(617, R::Won, 0, 0, 0)), "Your best on deal 617: 98 moves in 4:12.");

  // The deal number differs, 3 against 617, yet the record is found: a daily game is matched by
  // its date.
  const GameRecord day = Game(3, R::Won, 0, 0, 0, "2027-01-04");
  const DealBests daily = DealBests::Of(games, day);
  EXPECT_EQ(daily.attempts, 1);
  EXPECT_EQ(daily.Line(day), "Your best on the daily challenge of 2027-01-04: 50 moves in 0:30.");
}

TEST(DealBests, NoLineBeforeAWin) {
  const std::vector<GameRecord> games = {Game(5, R::Lost, 3, 10, 5), Game(5, R::Solved, 90, 20, 300)};
  const DealBests bests = DealBests::Of(games, Game(5, R::Won, 0, 0, 0));
  EXPECT_EQ(bests.attempts, 2);
  EXPECT_EQ(bests.wins, 0);
  EXPECT_EQ(bests.Line(Game(5, R::Won, 0, 0, 0)), "");
}

TEST(NewBests, MarksWhatBeatsEveryEarlierWin) {
  DealBests before;
  EXPECT_EQ(NewBests::Of(before, Game(1, R::Won, 90, 200, 300)).moves, true) << "a first win is a best in all";
  before.Add(Game(1, R::Won, 90, 200, 300));
  // Equal is not better: 90 moves against 90 gets no mark, while 199 seconds against 200 and 301
  // points against 300 do. A lost game gets none, whatever its numbers.
  const struct {
    GameRecord game;
    bool moves, time, score;
  } cases[] = {
      {Game(1, R::Won, 89, 200, 300), true, false, false},
      {Game(1, R::Won, 90, 199, 301), false, true, true},
      {Game(1, R::Won, 95, 250, 100), false, false, false},
      {Game(1, R::Lost, 10, 10, 999), false, false, false},
  };
  for (const auto& c : cases) {
    const NewBests marks = NewBests::Of(before, c.game);
    EXPECT_EQ(marks.moves, c.moves);
    EXPECT_EQ(marks.time, c.time);
    EXPECT_EQ(marks.score, c.score);
  }
}

}  // namespace
}  // namespace control
