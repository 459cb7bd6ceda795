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
  std::vector<std::string> courtPictures;  // not read
  // How the art tool paints the courts: "traditional" (red, blue and gold), "ink" (tones of the
  // suit's ink) or "bold" (strong flat colours, heavy lines).
  std::string courtStyle;
  // How large the corner index is drawn against the usual one: 1 for the ordinary sets, about 2
  // for a large-print set (its courts and large suit then sit below the taller index).
  float indexScale = 1.0f;

  // The whole face of a card (suit code 0 to 3, rank0 0 for the ace to 12 for the king): its
  // sprite's name, and its SVG file below the assets folder. Both follow from the set's name, so
  // a new set is one more entry in the image settings.
  std::string FaceSprite(int suit, int rank0) const { return "Face_" + nameGroup + "_" + FaceStem(suit, rank0); }
  std::string FaceFile(int suit, int rank0) const { return "art/faces/" + nameGroup + "/" + FaceStem(suit, rank0) + ".svg"; }
  static std::string FaceStem(int suit, int rank0) {
    static constexpr const char* kSuits[] = {"Diamonds", "Hearts", "Clubs", "Spades"};
    static constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (suit < 0 || suit > 3 || rank0 < 0 || rank0 > 12) return "None";
    return std::string(kSuits[suit]) + "_" + kRanks[rank0];
  }

  // The ink of a suit (0 diamonds, 1 hearts, 2 clubs, 3 spades).
  platform::Color Ink(int suit) const {
    if (suit >= 0 && static_cast<std::size_t>(suit) < suitColors.size()) return suitColors[static_cast<std::size_t>(suit)];
    return suit == 0 || suit == 1 ? colorRed : colorBlack;
  }
};

}  // namespace storage
