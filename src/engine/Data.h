#pragma once

#include <array>
#include <vector>

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/Conteiner.h"
#include "engine/IdResult.h"
#include "engine/ITableView.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

// The engine's own record of the deal: twelve containers (stock, four foundations, seven
// columns). It keeps that layout although the table has eight columns and four free cells;
// payments, undo parents and face-down reveals are decided from its answers as they are.
class Data {
 public:
  static constexpr int THRON_SLOTS_COUNT = 4;
  static constexpr int COMMUNITY_SLOTS_COUNT = 7;
  static constexpr int DECK_INDEX = 0;
  static constexpr int THRON_MIN_INDEX = 1;
  static constexpr int THRON_MAX_INDEX = 4;
  static constexpr int COMMUNITY_MIN_INDEX = 5;
  static constexpr int COMMUNITY_MAX_INDEX = 11;
  static constexpr int CONTAINER_COUNT = 12;
  static constexpr int NULL_CARD = -1;

  // Lays the deal out: column k gets the next k + 1 cards, the rest go to the stock. The top
  // card of every column is face up. table may be null, and then no free cell is ever found.
  Data(std::vector<Card> deck, const ITableView* table);
  // Lays out a deck of its own: the 52 cards made suit by suit, then shuffled by the engine's
  // generator, which is seeded from the game's shared random source.
  explicit Data(const ITableView* table = nullptr);

  int DeckIndex() const { return DECK_INDEX; }
  int ThronMin() const { return THRON_MIN_INDEX; }
  int ThronMax() const { return THRON_MAX_INDEX; }
  int CommunityMin() const { return COMMUNITY_MIN_INDEX; }
  int CommunityMax() const { return COMMUNITY_MAX_INDEX; }

  ConstantContainer GetStackHolderId() const;
  std::vector<Card> GetStartingCards() const;  // the deal, in deal order
  std::vector<int> GetStartingCardsId() const;

  void Restart();
  Data Copy() const;

  Conteiner GetDeck() const;  // a copy of the stock as it is now
  std::array<Conteiner, THRON_SLOTS_COUNT> GetThron() const;
  std::array<Conteiner, COMMUNITY_SLOTS_COUNT> GetCommunity() const;  // the columns as dealt
  // The number of cards in container index, 0 for an index outside the store.
  int GetCountElementsInHolder(int index) const;

  // Takes a card chosen uniformly from the stock out of it; the empty record when the stock is
  // empty.
  Card TakeRandomCard();
  // The two stored cards trade places, each keeping its own record (face and moved flags);
  // false, and nothing changes, unless both are distinct cards of the store.
  bool ChangeTwoCards(int idA, int idB);

  // Store lookup: an active free cell, then foundation and column bases, then the cards.
  IdResult IdAnalizator(int id) const;
  // Lookup on the table's card views, for comparing cards; every negative id answers as an
  // empty column base that is also a card.
  IdResult FindCardItem(int id) const;

  // Moves the card and every card above it in its store container to the end of the target's
  // container. The only rule checked is CarriesCardsToSingleSpot (refused and logged); false
  // also when an id is unknown, equal, or idFrom is no card.
  bool Move(int idFrom, int idTo);
  // Whether the move would take a card with cards on it to a foundation or a free cell, where
  // only one card at a time may go. The table's views are asked when there is a table.
  bool CarriesCardsToSingleSpot(int idFrom, int idTo) const;

  void TurnCard(int id);
  bool SetOpenCard(int id, bool value);
  bool GetThronCardMove(int id) const;
  void SetThronCardMove(int id, bool isMoved);
  bool GetCommunityCardMove(int id) const;
  void SetCommunityCardMove(int id, bool isMoved);

  // The stock (container 0), kept for the command interface; it is empty in play.
  bool IsDeckEmpty() const;
  int DeckTotalCardsCount() const;
  int ShiftDeck();
  void UndoShiftDeck();
  void ReverseDeck(bool isOpenCard);
  int GetLastClosedCardInDeck() const;
  int DeckRestCardsCount() const;
  bool IsDeckOpen() const;            // some stock card is face up
  bool IsDeckOpenedAllCards() const;  // no stock card is face down (an empty stock included)
  // No full shift is left before the stock must be turned over: no face-down card for one-card
  // shifts, fewer than three for three-card shifts.
  bool IsDeckOneCardFinished() const;
  bool IsDeckThreeCardsFinished() const;

  const std::array<Conteiner, CONTAINER_COUNT>& Holder() const { return holder; }
  const std::array<Conteiner, CONTAINER_COUNT>& FixHolder() const { return fixHolder; }

  ConstantContainer constants;
  int DECK_PIVOT = -100;
  std::array<int, THRON_SLOTS_COUNT> THRON_PIVOTS{-101, -102, -103, -104};
  std::array<int, 8> COMMUNITY_PIVOTS{-105, -106, -107, -108, -109, -110, -111, -112};

 private:
  Data(const std::array<Conteiner, CONTAINER_COUNT>& position, const ITableView* table);

  void Deal(std::vector<Card> deck);
  std::vector<Card> ShuffledDeck();
  Card* StoredCard(int id);
  const Card* StoredCard(int id) const;
  Conteiner& Deck() { return holder[DECK_INDEX]; }
  const Conteiner& Deck() const { return holder[DECK_INDEX]; }
  int LastClosedDeckIndex() const;
  bool IsSingleSpot(int id) const;

  std::array<Conteiner, CONTAINER_COUNT> holder;
  std::array<Conteiner, CONTAINER_COUNT> fixHolder;
  Utils utils;
  const ITableView* table_ = nullptr;
};

}  // namespace SolitaireEngine
