#pragma once

#include <functional>
#include <optional>

#include "platform/world/Behaviour.h"
#include "services/orientation/VerticalSubscription.h"

namespace platform {
class Node;
}

namespace ui {

// Keeps an open window laid out for the orientation in force. The window's view (every child of
// the window node) is built by one function; when the orientation handler announces a turn, the
// old view is dropped and the function builds the view of the new canvas. The window's screen,
// a component of the window node itself, stays, so what it holds (its texts, its buttons'
// actions, what the player chose) survives the turn; the build function shows it again.
class WindowLayout : public platform::Behaviour {
 public:
  using Build = std::function<void(platform::Node& window)>;
  using Keep = std::function<void()>;

  explicit WindowLayout(Build build, Keep keep = {}) : build_(std::move(build)), keep_(std::move(keep)) {}

  // Builds the window's view now, and again on every turn while the window is open. Keep runs
  // before a view is dropped, for what only the view holds (the text typed into a field).
  static WindowLayout* Attach(platform::Node& window, Build build, Keep keep = {});

  void Awake() override;
  void OnDestroy() override { subscription_.Reset(); }
  void OnVerticalOrientationChanged(bool vertical);
  // Drops the view and builds it again for the canvas of now.
  void Rebuild();

 private:
  Build build_;
  Keep keep_;
  std::optional<bool> builtVertical_;
  services::orientation::VerticalSubscription subscription_;
};

}  // namespace ui
