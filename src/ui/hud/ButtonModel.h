#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ui/widgets/Localize.h"

namespace ui {

// One entry of a HUD menu: its title and what choosing it does (none: shown greyed).
class ButtonModel {
 public:
  ButtonModel& setTitle(const widgets::TaggedText& value) {
    title = value;
    return *this;
  }
  ButtonModel& setAction(std::function<void()> value) {
    action = std::move(value);
    return *this;
  }
  const widgets::TaggedText& getTitle() const { return title; }
  const std::function<void()>& getAction() const { return action; }

  // Shown in the player's language.
  widgets::TaggedText title{"", ""};
  std::function<void()> action;
};

}  // namespace ui
