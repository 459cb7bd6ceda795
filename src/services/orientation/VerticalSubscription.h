#pragma once

#include <functional>

namespace platform {
class World;
}

namespace services::orientation {

// A listener's hold on the vertical flag of its world's handler: Subscribe tells it at once and on
// every application; Reset leaves, unless the handler is already gone.
class VerticalSubscription {
 public:
  VerticalSubscription() = default;
  ~VerticalSubscription() { Reset(); }
  VerticalSubscription(const VerticalSubscription&) = delete;
  VerticalSubscription& operator=(const VerticalSubscription&) = delete;

  // False (and nothing told) when the world has no handler.
  bool Subscribe(const platform::World* world, std::function<void(bool)> listener);
  void Reset();

 private:
  int handle_ = 0;
};

}  // namespace services::orientation
