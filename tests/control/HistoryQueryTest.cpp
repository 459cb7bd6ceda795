/*
 * Checks that HistoryQuery picks finished games by filter, giving their places in the input vector
 * from newest to oldest, and that it turns the latest wins into chart points in the opposite
 * order, oldest first. Both tests take the end of the vector as the most recent game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/HistoryQuery.h"

namespace control {
namespace {

using R = GameRecord::Result;

GameRecord Game(R result, int seconds, int moves) {
  GameRecord game;
  game.result = result;
  game.seconds = seconds;
  game.moves = moves;
  return game;
}

TEST(HistoryQuery, ListsTheFilteredGamesNewestFirst) {
  const std::vector<GameRecord> games = {Game(R::Won, 10, 1), Game(R::Lost, 20, 2), Game(R::Solved, 30, 3),
                                         Game(R::Won, 40, 4), Game(R::Lost, 50, 5)};
  struct Case {
    HistoryFilter filter;
    std::vector<std::size_t> places;
  };
  const Case cases[] = {{HistoryFilter::All, {4, 3, 2, 1, 0}},
                        {HistoryFilter::Won, {3, 0}},
                        {HistoryFilter::Lost, {4, 1}},
                        {HistoryFilter::Solved, {2}}};
  for (const Case& c : cases) EXPECT_EQ(HistoryQuery::Newest(games, c.filter), c.places) << static_cast<int>(c.filter);
  EXPECT_TRUE(HistoryQuery::Newest({}, HistoryFilter::All).empty());
}

TEST(HistoryQuery, ChartsTheLastWinsOldestFirst) {
  std::vector<GameRecord> games;
  for (int i = 0; i < 60; ++i) {
    games.push_back(Game(R::Won, 100 + i, 80 + i));
    // Games that were not won never reach the chart, however recent.
    games.push_back(Game(i % 2 ? R::Lost : R::Solved, 1, 1));
  }
  // The 60 wins run from i = 0 to 59. The first point kept is i = 10 (110 seconds, 90 moves) and
  // the last is i = 59, so the chart holds 50 points and the ten oldest wins drop off.
  const auto points = HistoryQuery::RecentWins(games);
  ASSERT_EQ(points.size(), HistoryQuery::kChartWins);
  EXPECT_EQ(points.front(), (HistoryQuery::WinPoint{110, 90}));
  EXPECT_EQ(points.back(), (HistoryQuery::WinPoint{159, 139}));

  const auto few = HistoryQuery::RecentWins({Game(R::Lost, 5, 5), Game(R::Won, 7, 9), Game(R::Won, 8, 10)});
  EXPECT_EQ(few, (std::vector<HistoryQuery::WinPoint>{{7, 9}, {8, 10}}));
}

}  // namespace
}  // namespace control
