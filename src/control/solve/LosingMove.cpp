#include "control/solve/LosingMove.h"

#include <array>

namespace control {
namespace {

std::string CardWords(int card) {
  static const std::array<const char*, 13> ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The ids' suit order: diamonds, hearts, clubs, spades.
  static const std::array<const char*, 4> suits{"\u2666", "\u2665", "\u2663", "\u2660"};
  if (card < 1 || card > 52) return "?";
  return std::string(ranks[static_cast<std::size_t>((card - 1) % 13)]) + suits[static_cast<std::size_t>((card - 1) / 13)];
}

std::string PlaceWords(solver::Place place) {
  switch (place.kind) {
    case solver::PlaceKind::Column:
      return "column " + std::to_string(place.index + 1);
    case solver::PlaceKind::FreeCell:
      return "a free cell";
    case solver::PlaceKind::Foundation:
      break;
  }
  return "a foundation";
}

}  // namespace

std::string LosingMove::Words() const {
  std::string cards = CardWords(card);
  if (move.count > 1) cards += " with the " + std::to_string(move.count - 1) + (move.count == 2 ? " card" : " cards") + " on it";
  return "moving " + cards + " from " + PlaceWords(move.from) + " to " + PlaceWords(move.to) + ", move " +
         std::to_string(number);
}

std::string LosingMove::Report() const { return move.ToString() + " (move " + std::to_string(number) + ")"; }

}  // namespace control
