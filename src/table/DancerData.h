#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace table {

// One figure of the card dance: closed tracks (points in fractions of the dance area), the cards
// that run on each and the seconds one card takes for a round.
class DancerData {
 public:
  using Track = std::vector<platform::Vec2>;
  static constexpr int kDanceCards = 52;

  std::vector<Track> track;
  std::vector<int> cardCount;
  std::vector<float> circleTime;
  // Filled by Init: perimeters (closing side included), side lengths (entry k from point k to the
  // next, the last back to the first), the time into each track's round and whether it looped.
  std::vector<float> trackLength;
  std::vector<std::vector<float>> trackDeltaNode;
  std::vector<float> currentTime;
  std::vector<bool> isLoop;

  void AddTrack(Track points, int cards, float secondsPerRound);
  int TrackCount() const { return static_cast<int>(track.size()); }
  // The first dance card of track t: the cards of the tracks before it.
  int FirstCard(int t) const;
  int TotalCards() const;

  // Measures the tracks and resets their rounds. False, with the reason in `why`, when a track
  // has no length, no cards or no round time, or when the cards don't add up to the 52 of a deck.
  bool Init(std::string* why = nullptr);

  // The point at fraction v of track t's perimeter, in fractions of the area; sides of no length
  // are stepped over. (0, 0) when v lies past the end.
  platform::Vec2 CalculatePosition(int t, float v) const;
  // The places of track t's n cards at round fraction u, 1/n of the perimeter apart, in the order
  // the cards take them (card s + j takes entry j).
  std::vector<platform::Vec2> GetTrackPivots(int t, float u) const;
};

}  // namespace table
