/*
 * Measures closed tracks and places cards along them by distance, so cards keep even spacing
 * however unevenly the points lie. Tracks are added first, then Init fills the side lengths and
 * perimeters that CalculatePosition walks, and GetTrackPivots calls that once per card.
 */
#include "table/DancerData.h"

#include <algorithm>
#include <numeric>

namespace table {

void DancerData::AddTrack(Track points, int cards, float secondsPerRound) {
  track.push_back(std::move(points));
  cardCount.push_back(cards);
  circleTime.push_back(secondsPerRound);
}

int DancerData::FirstCard(int t) const {
  // With counts 13, 13 and 26, track 2 starts at card 26; a t past the end gives the total.
  return std::accumulate(cardCount.begin(), cardCount.begin() + std::clamp(t, 0, TrackCount()), 0);
}

int DancerData::TotalCards() const { return std::accumulate(cardCount.begin(), cardCount.end(), 0); }

bool DancerData::Init(std::string* why) {
  const auto n = track.size();
  trackLength.assign(n, 0.0f);
  trackDeltaNode.assign(n, {});
  currentTime.assign(n, 0.0f);
  isLoop.assign(n, false);
  std::string problem;
  for (std::size_t t = 0; t < n; ++t) {
    const Track& points = track[t];
    if (cardCount[t] > 0) {
      auto& sides = trackDeltaNode[t];
      for (std::size_t k = 0; k < points.size(); ++k) {
        // The modulo closes the track. A single point gives one side of length 0, so the track is
        // refused.
        sides.push_back((points[(k + 1) % points.size()] - points[k]).Length());
      }
      trackLength[t] = std::accumulate(sides.begin(), sides.end(), 0.0f);
    }
    // Written as "not above zero" so that a track of NaN points is refused too.
    if (problem.empty() && !(trackLength[t] > 0.0f)) problem = "track " + std::to_string(t) + " has no length";
    if (problem.empty() && cardCount[t] <= 0) problem = "track " + std::to_string(t) + " has no cards";
    if (problem.empty() && !(circleTime[t] > 0.0f)) problem = "track " + std::to_string(t) + " has no round time";
  }
  if (problem.empty() && TotalCards() != kDanceCards) {
    problem = "its tracks carry " + std::to_string(TotalCards()) + " cards, not " + std::to_string(kDanceCards);
  }
  // Holds the first problem found, or the empty text on success.
  if (why) *why = problem;
  return problem.empty();
}

platform::Vec2 DancerData::CalculatePosition(int t, float v) const {
  const Track& points = track[static_cast<std::size_t>(t)];
  const auto& sides = trackDeltaNode[static_cast<std::size_t>(t)];
  // On a unit square v = 0.375 gives d = 1.5: the first side is walked and the point lies halfway
  // along the second.
  const float d = v * trackLength[static_cast<std::size_t>(t)];
  float walked = 0.0f;
  for (std::size_t k = 0; k < sides.size(); ++k) {
    const float side = sides[k];
    if (!(side > 0.0f)) continue;
    if (walked + side >= d) {
      const float f = std::clamp((d - walked) / side, 0.0f, 1.0f);
      const platform::Vec2 from = points[k];
      return from + (points[(k + 1) % points.size()] - from) * f;
    }
    walked += side;
  }
  // v = 1 can land a rounding error past the summed sides: the round ends where it began.
  if (walked > 0.0f && d - walked <= 1e-5f * walked) return points.front();
  return {};
}

std::vector<platform::Vec2> DancerData::GetTrackPivots(int t, float u) const {
  const int n = cardCount[static_cast<std::size_t>(t)];
  std::vector<platform::Vec2> pivots;
  pivots.reserve(static_cast<std::size_t>(std::max(n, 0)));
  float v = u;
  for (int k = 0; k < n; ++k) {
    pivots.push_back(CalculatePosition(t, v));
    v += 1.0f / static_cast<float>(n);
    if (v > 1.0f) v -= 1.0f;
  }
  // Reversed so that card j trails u by (j + 1)/n and joins exactly at the first point. With n = 4
  // and u = 0.5 the entries lie at 0.25, 1.0, 0.75 and 0.5; ShowAllCircleCards moves two cards,
  // the second just setting off.
  std::reverse(pivots.begin(), pivots.end());
  return pivots;
}

}  // namespace table
