#pragma once

#include <string>

namespace ui {

// One month of the medal collection: the medal's picture and the month's caption.
struct CollectionData {
  std::string medalSprite;
  std::string monthText;
};

}  // namespace ui
