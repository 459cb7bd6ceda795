#pragma once

#include <functional>

#include "platform/world/Behaviour.h"
#include "table/DancerData.h"

namespace platform {
class Node;
}

namespace table {

class DanceManager;

// Starts the card dance: picks the next of the figures (one per win, in turn) and hands it to
// the dance manager.
class DanceIniter : public platform::Behaviour {
 public:
  DanceManager* danceManager = nullptr;
  // The table's card scale for the dance cards.
  float cardScale = 1.0f;

  // Dances the next figure from the four foundation rectangles; the callback runs when it ends.
  // A figure that can't be danced is logged and the callback runs at once.
  void Show(const platform::Node* diamondRT, const platform::Node* heartRT, const platform::Node* clubRT,
            const platform::Node* spadeRT, std::function<void()> onEnd);
  // Cuts a running dance short (its cards fly off).
  void Hide();
  // Ends a running dance at once, without its callback.
  void Abandon();

  // The figure of the game settings' dance counter, which then moves on to the next one.
  static DancerData GetNextDanceTrack();
};

}  // namespace table
