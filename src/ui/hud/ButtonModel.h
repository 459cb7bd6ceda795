#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ui {

// One entry of a HUD menu: its title and what choosing it does (none: shown greyed).
class ButtonModel {
 public:
  ButtonModel& setTitle(std::string value) {
    title = std::move(value);
    return *this;
  }
  ButtonModel& setAction(std::function<void()> value) {
    action = std::move(value);
    return *this;
  }
  const std::string& getTitle() const { return title; }
  const std::function<void()>& getAction() const { return action; }

  std::string title;
  std::function<void()> action;
};

}  // namespace ui
