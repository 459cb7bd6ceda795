#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ui {

// A text the window shows in the player's language, made again after each change of language.
using Words = std::function<std::string()>;

// One button of a generated window: its caption, the index of its picture (0, 1 or 2) and what
// a click does. A click never closes the window by itself. The back key presses the button marked
// back; with none marked it closes the window.
struct ResultButtonData {
  std::string name;
  int color = 0;
  std::function<void()> callback;
  bool back = false;
  // When set, the caption by its tag in the player's language instead of name as written.
  Words words;

  ResultButtonData() = default;
  ResultButtonData(std::string name, int color, std::function<void()> callback, bool back = false)
      : name(std::move(name)), color(color), callback(std::move(callback)), back(back) {}
};

}  // namespace ui
