#pragma once

#include <string>

namespace SolitaireEngine {

// The engine's record of one card. id = suit * 13 + rank; suit codes 0 diamonds, 1 hearts,
// 2 clubs, 3 spades (0 and 1 are red).
struct Card {
  static constexpr int ACE = 1;
  static constexpr int KING = 13;
  static constexpr int RED_SUIT_RANGE = 1;  // red means suit <= this

  int id = -1;
  int rank = -1;
  int suit = -1;
  bool isOpened = false;
  bool isMovedToCommunity = false;
  bool isMovedToThron = false;

  Card() = default;
  Card(int id, int rank, int suit) : id(id), rank(rank), suit(suit) {}
  Card(int id, int rank, int suit, bool isOpened) : id(id), rank(rank), suit(suit), isOpened(isOpened) {}
  Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron)
      : id(id),
        rank(rank),
        suit(suit),
        isOpened(isOpened),
        isMovedToCommunity(isMovedToCommunity),
        isMovedToThron(isMovedToThron) {}

  bool IsRed() const { return suit <= RED_SUIT_RANGE; }
  bool IsAce() const { return rank == ACE; }
  bool IsKing() const { return rank == KING; }

  Card Copy() const { return *this; }

  // Keeps the two moved flags: they record payments already earned.
  void SetCard(int newId, int newRank, int newSuit, bool opened);

  std::string ToString() const;

  // Short form such as "TD" (rank A 2..9 T J Q K, suit C D H S); "??" outside the deck.
  std::string ShortName() const;

  bool operator==(const Card&) const = default;
};

}  // namespace SolitaireEngine
