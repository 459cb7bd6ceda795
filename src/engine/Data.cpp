/*
 * Keeps the piles as vectors of card records and answers lookups, moves and stock operations on
 * them. Deal fills holder and saves it in fixHolder; later changes touch holder alone, and Restart
 * copies the saved deal back. Move resolves both ids with IdAnalizator, asks
 * CarriesCardsToSingleSpot, then carries the tail of one vector to the end of another. When there
 * is a table, free cells, the single-card check and FindCardItem are answered from its live views
 * rather than from holder.
 */
#include "engine/Data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace SolitaireEngine {

namespace {

constexpr const char* kTag = "SolitaireEngine";

}  // namespace

Data::Data(std::vector<Card> deck, const ITableView* table) : table_(table) { Deal(std::move(deck)); }

Data::Data(const ITableView* table) : table_(table) { Deal(ShuffledDeck()); }

// Appends to the columns, so it expects the empty holder of a fresh object. With 52 cards the
// columns take 1 + 2 + ... + 7 = 28 and the stock gets 24. A shorter deck just leaves later
// columns short or empty.
void Data::Deal(std::vector<Card> deck) {
  auto next = deck.begin();
  for (int k = 0; k < COMMUNITY_SLOTS_COUNT; ++k) {
    Conteiner& column = holder[static_cast<std::size_t>(COMMUNITY_MIN_INDEX + k)];
    column.id = COMMUNITY_PIVOTS[static_cast<std::size_t>(k)];
    for (int n = 0; n <= k && next != deck.end(); ++n) column.element.push_back(*next++);
    // Only the top card is changed; the cards below it and the stock keep the face state they came
    // with.
    if (!column.element.empty()) column.element.back().isOpened = true;
  }
  holder[DECK_INDEX] = Conteiner(DECK_PIVOT, std::vector<Card>(next, deck.end()));
  for (int f = 0; f < THRON_SLOTS_COUNT; ++f) {
    holder[static_cast<std::size_t>(THRON_MIN_INDEX + f)].id = THRON_PIVOTS[static_cast<std::size_t>(f)];
  }
  // Must come last, so that the saved deal includes the pivots and the face-up tops that Restart
  // brings back.
  fixHolder = holder;
}

std::vector<Card> Data::ShuffledDeck() {
  std::vector<Card> deck;
  // Restarts the numbering before the 52 cards are made, so ids don't run on from an earlier deck.
  utils.ResetCardIds();
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = Card::ACE; rank <= Card::KING; ++rank) deck.emplace_back(utils.NewCardId(), rank, suit);
  }
  utils.Shuffle(deck);
  return deck;
}

Data::Data(const std::array<Conteiner, CONTAINER_COUNT>& position, const ITableView* table)
    : holder(position), fixHolder(position), table_(table) {}

ConstantContainer Data::GetStackHolderId() const {
  ConstantContainer ids;
  ids.NULL_CARD = NULL_CARD;
  ids.DECK_STACK_HOLDER = DECK_PIVOT;
  ids.FOUNDATION_STACK_HOLDER = THRON_PIVOTS;
  ids.TABLEAU_STACK_HOLDER = COMMUNITY_PIVOTS;
  return ids;
}

// Reads fixHolder in the order Deal filled it, columns left to right and then the stock, so moves
// made since don't change the result.
std::vector<Card> Data::GetStartingCards() const {
  std::vector<Card> cards;
  for (int c = COMMUNITY_MIN_INDEX; c <= COMMUNITY_MAX_INDEX; ++c) {
    const auto& element = fixHolder[static_cast<std::size_t>(c)].element;
    cards.insert(cards.end(), element.begin(), element.end());
  }
  const auto& stock = fixHolder[DECK_INDEX].element;
  cards.insert(cards.end(), stock.begin(), stock.end());
  return cards;
}

std::vector<int> Data::GetStartingCardsId() const {
  std::vector<int> ids;
  std::string text = "GetStartingCardsId ";
  for (const auto& card : GetStartingCards()) {
    ids.push_back(card.id);
    text += std::to_string(card.id) + " ";
  }
  platform::Log::Debug(kTag, text);
  return ids;
}

// Whole records are copied, so face states and moved flags return to their dealt values too.
void Data::Restart() { holder = fixHolder; }

// The copy takes the current holder as its own fixHolder as well: Restart on it returns to this
// moment, not to the original deal. Both objects share the same table pointer.
Data Data::Copy() const { return Data(holder, table_); }

// The order of the three searches matters, since the first match wins. With no match the result
// goes back as constructed, so check isFind before using the indexes.
IdResult Data::IdAnalizator(int id) const {
  IdResult result;
  if (table_ != nullptr) {
    const auto slots = table_->FreeCellSlots();
    for (int i = 0; i < ITableView::FREE_CELL_COUNT && i < static_cast<int>(slots.size()); ++i) {
      const ICardView* slot = slots[static_cast<std::size_t>(i)];
      // A missing slot view or a cell that is out of play can't match, even when its id is asked
      // for.
      if (slot == nullptr || !table_->IsFreeCellActive(i) || slot->Id() != id) continue;
      result.id = id;
      result.isFind = result.isBase = result.isInCommunityBase = true;
      result.conteinerIndex = i;
      return result;
    }
  }
  // Foundations 1..4 and columns 5..11 are adjacent, so one loop covers both. Container 0 is left
  // out, so the stock's pivot gets no match here.
  for (int c = THRON_MIN_INDEX; c <= COMMUNITY_MAX_INDEX; ++c) {
    if (holder[static_cast<std::size_t>(c)].id != id) continue;
    result.id = id;
    result.isFind = result.isBase = true;
    (c <= THRON_MAX_INDEX ? result.isInThronBase : result.isInCommunityBase) = true;
    result.conteinerIndex = c;
    return result;
  }
  for (int c = 0; c < CONTAINER_COUNT; ++c) {
    const Conteiner& container = holder[static_cast<std::size_t>(c)];
    const int count = static_cast<int>(container.element.size());
    for (int e = 0; e < count; ++e) {
      const Card& card = container.element[static_cast<std::size_t>(e)];
      if (card.id != id) continue;
      result.id = id;
      result.isFind = result.isCard = true;
      result.card = card;
      result.conteinerIndex = c;
      result.elementIndex = e;
      result.isInDeck = c == DECK_INDEX;
      result.isInThron = c >= THRON_MIN_INDEX && c <= THRON_MAX_INDEX;
      result.isInCommunity = c >= COMMUNITY_MIN_INDEX;
      result.isFirst = e == 0;
      result.isLast = e == count - 1;
      // The bottom card's parent is the pile's pivot, any other card's is the card below. If
      // container 6 holds ids 5 and 20, the parent of 5 is -106 and the parent of 20 is 5.
      result.parentId = e == 0 ? container.id : container.element[static_cast<std::size_t>(e - 1)].id;
      return result;  // ids are unique, so the first match is the only one
    }
  }
  return result;
}

// Unlike IdAnalizator this never reads holder. Only rank and suit are taken from the view, and
// isFind is not set, so isCard is what marks an answer.
IdResult Data::FindCardItem(int id) const {
  IdResult result;
  const ICardView* view = table_ != nullptr ? table_->FindCardItem(id) : nullptr;
  if (view != nullptr && !view->isRoot()) {
    result.id = id;
    result.card.rank = view->Rank();
    result.card.suit = view->Suit();
    result.isInCommunity = true;
    result.isCard = true;
  }
  // The rules treat every base, a foundation's too, as an empty column base.
  if (id < 0) {
    result.id = id;
    result.isInCommunity = false;
    result.isInCommunityBase = true;
    result.isCard = true;
  }
  return result;
}

bool Data::Move(int idFrom, int idTo) {
  const IdResult from = IdAnalizator(idFrom);
  const IdResult to = IdAnalizator(idTo);
  // Has to run before holder is indexed, because the indexes mean something only after a match. A
  // base can be a target but not a source.
  if (!from.isFind || !to.isFind || idFrom == idTo || !from.isCard) return false;
  if (CarriesCardsToSingleSpot(idFrom, idTo)) {
    platform::Log::Error(kTag, "refused: card id " + std::to_string(idFrom) + " carries cards and can't go to " +
                                   std::to_string(idTo));
    return false;
  }
  // A free-cell base reports its cell number as the container: cell i lands in container i.
  auto& source = holder[static_cast<std::size_t>(from.conteinerIndex)].element;
  auto& target = holder[static_cast<std::size_t>(to.conteinerIndex)].element;
  // Copied out before the erase, since erasing destroys the tail and source and target may be the
  // same vector. From index 2 of 5 cards, three move and keep their order; within one pile they
  // end up where they were.
  std::vector<Card> moving(source.begin() + from.elementIndex, source.end());
  source.erase(source.begin() + from.elementIndex, source.end());
  target.insert(target.end(), moving.begin(), moving.end());
  return true;
}

// The target is tested first, so a move to an ordinary column is never refused here. With a table,
// an idFrom that has no view counts as carrying nothing.
bool Data::CarriesCardsToSingleSpot(int idFrom, int idTo) const {
  if (!IsSingleSpot(idTo)) return false;
  if (table_ != nullptr) {
    const ICardView* view = table_->FindCardItem(idFrom);
    return view != nullptr && view->hasChildCard();
  }
  const IdResult from = IdAnalizator(idFrom);
  return from.isCard && !from.isLast;
}

// Foundation pivots are known without a table. Without one there are no free cells, and a card
// counts when its container is a foundation.
bool Data::IsSingleSpot(int id) const {
  if (std::find(THRON_PIVOTS.begin(), THRON_PIVOTS.end(), id) != THRON_PIVOTS.end()) return true;
  if (table_ == nullptr) {
    const IdResult to = IdAnalizator(id);
    return to.isInThron;
  }
  const auto cells = table_->FreeCellIds();
  if (std::find(cells.begin(), cells.end(), id) != cells.end()) return true;
  // A card that lies on a foundation.
  const ICardView* view = table_->FindCardItem(id);
  while (view != nullptr && !view->isRoot()) view = view->parentCard();
  // The id has no view, or its parent chain ends without reaching a base.
  if (view == nullptr) return false;
  return std::find(THRON_PIVOTS.begin(), THRON_PIVOTS.end(), view->Id()) != THRON_PIVOTS.end();
}

// The pointer leads into a pile's vector: use it before cards move, because Move can erase or
// reallocate and ShiftDeck reorders.
Card* Data::StoredCard(int id) {
  for (auto& container : holder) {
    for (auto& card : container.element) {
      if (card.id == id) return &card;
    }
  }
  return nullptr;
}

// Shares the search above, which only reads; the result is const again for the caller.
const Card* Data::StoredCard(int id) const { return const_cast<Data*>(this)->StoredCard(id); }

void Data::TurnCard(int id) {
  if (Card* card = StoredCard(id)) card->isOpened = !card->isOpened;
}

bool Data::SetOpenCard(int id, bool value) {
  Card* card = StoredCard(id);
  if (card == nullptr) return false;
  card->isOpened = value;
  return true;
}

bool Data::GetThronCardMove(int id) const {
  const Card* card = StoredCard(id);
  return card != nullptr && card->isMovedToThron;
}

void Data::SetThronCardMove(int id, bool isMoved) {
  if (Card* card = StoredCard(id)) card->isMovedToThron = isMoved;
}

bool Data::GetCommunityCardMove(int id) const {
  const Card* card = StoredCard(id);
  return card != nullptr && card->isMovedToCommunity;
}

void Data::SetCommunityCardMove(int id, bool isMoved) {
  if (Card* card = StoredCard(id)) card->isMovedToCommunity = isMoved;
}

Conteiner Data::GetDeck() const { return holder[DECK_INDEX]; }

std::array<Conteiner, Data::THRON_SLOTS_COUNT> Data::GetThron() const {
  std::array<Conteiner, THRON_SLOTS_COUNT> thron;
  std::copy_n(holder.begin() + THRON_MIN_INDEX, THRON_SLOTS_COUNT, thron.begin());
  return thron;
}

std::array<Conteiner, Data::COMMUNITY_SLOTS_COUNT> Data::GetCommunity() const {
  std::array<Conteiner, COMMUNITY_SLOTS_COUNT> columns;
  std::copy_n(fixHolder.begin() + COMMUNITY_MIN_INDEX, COMMUNITY_SLOTS_COUNT, columns.begin());
  return columns;
}

int Data::GetCountElementsInHolder(int index) const {
  if (index < 0 || index >= CONTAINER_COUNT) return 0;
  return static_cast<int>(holder[static_cast<std::size_t>(index)].element.size());
}

Card Data::TakeRandomCard() {
  auto& stock = Deck().element;
  if (stock.empty()) return Card();
  const auto pick = stock.begin() + utils.Range(0, static_cast<int>(stock.size()));
  // Copied before the erase, which would leave pick invalid. The card leaves holder only, so
  // Restart puts it back.
  const Card card = *pick;
  stock.erase(pick);
  return card;
}

bool Data::ChangeTwoCards(int idA, int idB) {
  Card* a = StoredCard(idA);
  Card* b = StoredCard(idB);
  if (a == nullptr || b == nullptr || a == b) return false;
  // Swaps whole records in place, so pile sizes stay the same while id, face and flags travel
  // together.
  std::swap(*a, *b);
  return true;
}

bool Data::IsDeckEmpty() const { return Deck().element.empty(); }

int Data::DeckTotalCardsCount() const { return static_cast<int>(Deck().element.size()); }

// Takes the front card to the back and opens it: closed a, b, c become b, c, open a, and a's id is
// returned. Opened cards thus gather at the back, which the counts below depend on.
int Data::ShiftDeck() {
  auto& stock = Deck().element;
  if (stock.empty()) return NULL_CARD;
  const int id = stock.front().id;
  if (stock.size() > 1) std::rotate(stock.begin(), stock.begin() + 1, stock.end());
  stock.back().isOpened = true;
  return id;
}

void Data::UndoShiftDeck() {
  auto& stock = Deck().element;
  if (stock.empty()) return;
  // Close the back card before rotating; afterwards it is at the front. This reverses one
  // ShiftDeck.
  stock.back().isOpened = false;
  std::rotate(stock.begin(), stock.end() - 1, stock.end());
}

// Changes faces, not order. After as many shifts as there are cards, the order is back at its
// start, so closing them all is enough for a new pass.
void Data::ReverseDeck(bool isOpenCard) {
  for (auto& card : Deck().element) card.isOpened = isOpenCard;
}

int Data::LastClosedDeckIndex() const {
  const auto& stock = Deck().element;
  for (int i = static_cast<int>(stock.size()) - 1; i >= 0; --i) {
    if (!stock[static_cast<std::size_t>(i)].isOpened) return i;
  }
  return -1;
}

int Data::GetLastClosedCardInDeck() const {
  const int index = LastClosedDeckIndex();
  return index < 0 ? DECK_PIVOT : Deck().element[static_cast<std::size_t>(index)].id;
}

// Counts every card up to the last closed one, which relies on closed cards lying in front. With
// 24 cards and 3 shifts, the last closed index is 20 and 21 remain.
int Data::DeckRestCardsCount() const { return LastClosedDeckIndex() + 1; }

bool Data::IsDeckOpen() const {
  const auto& stock = Deck().element;
  return std::any_of(stock.begin(), stock.end(), [](const Card& card) { return card.isOpened; });
}

bool Data::IsDeckOpenedAllCards() const { return LastClosedDeckIndex() < 0; }

bool Data::IsDeckOneCardFinished() const { return DeckRestCardsCount() == 0; }

bool Data::IsDeckThreeCardsFinished() const { return DeckRestCardsCount() < 3; }

}  // namespace SolitaireEngine
