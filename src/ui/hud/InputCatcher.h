#pragma once

#include <functional>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"

namespace ui {

// A transparent layer that takes the taps meant for what lies below it.
class InputCatcher : public platform::Component, public platform::IPointerHandler {
 public:
  explicit InputCatcher(std::function<void()> onTap) : onTap_(std::move(onTap)) {}
  void OnPointerClick(const platform::PointerEvent&) override {
    if (onTap_) onTap_();
  }

 private:
  std::function<void()> onTap_;
};

}  // namespace ui
