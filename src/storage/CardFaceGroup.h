#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace storage {

// One face set: the sprites and colours a card face is composed from. Sprites are names in the
// sprite registry.
struct CardFaceGroup {
  std::string nameGroup;
  std::vector<std::string> numbers;  // not read
  std::string blankCard;
  std::vector<std::string> suitLarge;  // by suit code
  std::vector<float> rotationZSuit;    // not read
  // Insets of the large suit picture by suit: (sides, top and bottom) and (top, bottom).
  std::vector<platform::Vec2> offsetSuitLarge;
  std::vector<platform::Vec2> offsetTopBottomSuitLarge;
  std::string font;
  std::vector<platform::Color> colorGradient;  // not read
  bool useImageTextNumber = false;
  std::vector<std::string> numbersBlack;  // by rank - 1
  std::vector<std::string> numbersRed;    // by rank - 1
  platform::Color colorRed;
  platform::Color colorBlack;
  // A four-colour set's ink by suit code; empty: colorRed for the red suits, colorBlack for the
  // black ones.
  std::vector<platform::Color> suitColors;
  bool useIconColor = false;
  std::vector<int> cardsRankHasIcon;  // ranks - 1 that show a picture
  // The J, Q and K pictures of this set, for the table's court-card objects.
  std::vector<std::string> courtPictures;

  // The ink of a suit (0 diamonds, 1 hearts, 2 clubs, 3 spades).
  platform::Color Ink(int suit) const {
    if (suit >= 0 && static_cast<std::size_t>(suit) < suitColors.size()) return suitColors[static_cast<std::size_t>(suit)];
    return suit == 0 || suit == 1 ? colorRed : colorBlack;
  }
};

}  // namespace storage
