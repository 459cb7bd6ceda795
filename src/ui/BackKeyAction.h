#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace ui {

// What the back key does while its window is in front, where closing the window alone would
// leave the player nowhere (the result window deals the next game, a question is answered
// "Cancel"). A window without one is closed by the back key.
class BackKeyAction : public platform::Component {
 public:
  explicit BackKeyAction(std::function<void()> action) : action(std::move(action)) {}

  std::function<void()> action;
};

}  // namespace ui
