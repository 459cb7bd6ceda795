/*
 * Picks games out of a list held oldest first. Newest and RecentWins both walk it from the back;
 * Newest returns places in the caller's list, good only while that list is unchanged, and
 * RecentWins copies the numbers out.
 */
#include "control/HistoryQuery.h"

#include <algorithm>

namespace control {

bool HistoryQuery::Passes(const GameRecord& game, HistoryFilter filter) {
  switch (filter) {
    case HistoryFilter::All:
      return true;
    case HistoryFilter::Won:
      return game.result == GameRecord::Result::Won;
    case HistoryFilter::Lost:
      return game.result == GameRecord::Result::Lost;
    case HistoryFilter::Solved:
      return game.result == GameRecord::Result::Solved;
  }
  return false;
}

std::vector<std::size_t> HistoryQuery::Newest(const std::vector<GameRecord>& games, HistoryFilter filter) {
  std::vector<std::size_t> places;
  // The test comes before the decrement, so the body sees place 0 last and an empty list runs no
  // round.
  for (std::size_t i = games.size(); i-- > 0;) {
    if (Passes(games[i], filter)) places.push_back(i);
  }
  return places;
}

std::vector<HistoryQuery::WinPoint> HistoryQuery::RecentWins(const std::vector<GameRecord>& games, std::size_t count) {
  std::vector<WinPoint> points;
  for (std::size_t i = games.size(); i-- > 0 && points.size() < count;) {
    if (games[i].result == GameRecord::Result::Won) points.push_back({games[i].seconds, games[i].moves});
  }
  std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace control
