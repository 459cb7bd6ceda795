#pragma once

#include <functional>

#include "platform/scene/Geometry.h"
#include "platform/scene/Lifetime.h"

namespace platform {
class Node;
}

namespace ui {

// One open window of the stack: its object, its rectangle, where its slide starts and what runs
// when it is destroyed.
struct PopUpData {
  platform::Node* obj = nullptr;
  platform::Node* rt = nullptr;
  platform::Lifetime::Watch alive;
  platform::Vec2 position;
  std::function<void()> callback;
  // The window took a back-key registration when it opened; it gives it back when it leaves.
  bool backKey = false;
};

}  // namespace ui
