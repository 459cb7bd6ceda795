/*
 * Condenses the game history into the record for one deal and measures a win against it. Of picks
 * the games of that deal and feeds them to Add, which counts each as an attempt but lets only wins
 * touch the bests. Line and NewBests::Of then read the result.
 */
#include "control/DealBests.h"

#include <algorithm>
#include <cstdio>

namespace control {
namespace {

// A daily game matches by its day alone, whatever its deal number; a numbered game never matches a
// daily one, even when the numbers are equal.
bool SameDeal(const GameRecord& a, const GameRecord& b) {
  return a.daily.empty() ? b.daily.empty() && a.deal == b.deal : a.daily == b.daily;
}

// The smaller (or with more, the larger) of a best so far and a new figure.
void Keep(std::optional<int>& best, int value, bool larger = false) {
  if (!best || (larger ? value > *best : value < *best)) best = value;
}

}  // namespace

// Minutes are not split into hours: 252 gives 4:12, and 3725 gives 62:05.
std::string DealBests::Clock(int seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

DealBests DealBests::Of(const std::vector<GameRecord>& games, const GameRecord& game) {
  DealBests bests;
  for (const auto& other : games) {
    if (SameDeal(other, game)) bests.Add(other);
  }
  return bests;
}

void DealBests::Add(const GameRecord& game) {
  ++attempts;
  if (game.result != GameRecord::Result::Won) return;
  ++wins;
  Keep(fewestMoves, game.moves);
  Keep(bestSeconds, game.seconds);
  Keep(bestScore, game.score, true);
}

std::string DealBests::Line(const GameRecord& game) const {
  if (!fewestMoves || !bestSeconds) return "";
  const std::string deal = game.daily.empty() ? "deal " + std::to_string(game.deal) : "the daily challenge of " + game.daily;
  return "Your best on " + deal + ": " + std::to_string(*fewestMoves) + " moves in " + Clock(*bestSeconds) + ".";
}

// The record must not include the won game yet: the comparisons are strict, so a game measured
// against itself, like a tie, sets no new best.
NewBests NewBests::Of(const DealBests& before, const GameRecord& won) {
  if (won.result != GameRecord::Result::Won) return {};
  return {!before.fewestMoves || won.moves < *before.fewestMoves, !before.bestSeconds || won.seconds < *before.bestSeconds,
          !before.bestScore || won.score > *before.bestScore};
}

}  // namespace control
