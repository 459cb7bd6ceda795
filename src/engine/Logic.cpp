/*
 * Decides which drops are legal, where a tapped card can go, which move to hint and whether the
 * deal is won. A drop enters through CanAttach, which looks up both ids in the store and tries one
 * rule per kind of target; a tap enters through FindAllPlaces, which tries kinds of target in
 * order of preference and stops at the first that yields a place. Both then follow the live views,
 * a pile being a root slot with cards linked upward from it. The foundation searches also lock the
 * card they find a home for, so asking about a tap can change the view.
 */
#include "engine/Logic.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/TextFormat.h"

namespace SolitaireEngine {

namespace {

constexpr const char* kTag = "SolitaireEngine";
// Foundation ids count down as the suit goes up: suit 0 has -101 and suit 3 has -104. The first id
// is therefore the largest of the range.
constexpr int kFirstFoundationId = -101;
constexpr int kLastFoundationId = -104;

// Both flags must differ, so a view that reports neither red nor black is never the opposite of a
// card.
bool ColoursDiffer(const ICardView& a, const ICardView& b) {
  return a.isRed() != b.isRed() && a.isBlack() != b.isBlack();
}

// Needs a non-empty vector, as the upper end of the range is exclusive. The result refers into
// that vector, so a caller must copy it before the vector goes.
template <typename T>
const T& PickOne(const std::vector<T>& items) {
  return items[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(items.size())))];
}

}  // namespace

std::string Logic::CapacityMessage(int moveCard, int freeCard) {
  return platform::FormatPlaceholders(CAPACITY_MESSAGE, {std::to_string(moveCard), std::to_string(freeCard)});
}

Logic::Logic(const Data& data, ITableView* table) : data(&data), table_(table) {}

// View lookups in the rules go through here, so without a table they get nullptr and the rules
// refuse.
ICardView* Logic::FindCardItem(int id) const { return table_ != nullptr ? table_->FindCardItem(id) : nullptr; }

// ---- drops ----

bool Logic::CanAttach(int idFrom, int idTo) {
  const IdResult from = data->FindCardItem(idFrom);
  const IdResult to = data->FindCardItem(idTo);
  // A refusal for capacity does not end the search: a later rule may still take the card.
  if (CanPutCardToCommunityBase(from, to)) return true;
  if (CanPutCardToThronBase(from, to)) return true;
  if (CanPutCardToThronCards(from, to)) return true;
  return CanPutCardToCommunityCards(from, to);  // takes column tops only, never a foundation card
}

// Takes slots only, which have negative ids, and covers both free cells and empty columns. A free
// cell has already refused a card with others on it, so the capacity matters for runs dropped on
// an empty column.
bool Logic::CanPutCardToCommunityBase(const IdResult& from, const IdResult& to) {
  if (to.id >= 0 || from.id <= 0 || !from.isCard) return false;
  if (!CardPlaceInFreeCell(from.id, to.id) && !CardToCommunityBase(to.id)) return false;
  const int n = RunLength(from.id);
  // The table can't be null here, because both tests above refuse without one. The argument is
  // true for an empty column as target and false for a column card.
  const int capacity = table_->CountFreeTableu(true);
  if (n <= capacity) return true;
  WarnCapacity(n, capacity);
  return false;
}

// A cell holds one card, so a card that carries others is refused before the cells are looked at.
// The loop runs by index because the table tells whether a cell is active by its position, not by
// its id.
bool Logic::CardPlaceInFreeCell(int id, int idTo) {
  if (table_ == nullptr || !IsFreeCellId(idTo)) return false;
  const ICardView* card = FindCardItem(id);
  if (card == nullptr || card->hasChildCard()) return false;
  // Only a shown, empty cell takes a card; a held cell is never offered, but must never stack.
  const auto slots = table_->FreeCellSlots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const ICardView* slot = slots[static_cast<std::size_t>(i)];
    if (slot != nullptr && slot->Id() == idTo) return table_->IsFreeCellActive(i) && !slot->hasChildCard();
  }
  return false;
}

// Only emptiness counts: a card of any rank may start an empty column. An id that is not a column
// slot gives false.
bool Logic::CardToCommunityBase(int idTo) {
  if (table_ == nullptr) return false;
  for (const ICardView* slot : table_->TableauSlots()) {
    if (slot != nullptr && slot->Id() == idTo) return !slot->hasChildCard();
  }
  return false;
}

bool Logic::CanPutCardToThronBase(const IdResult& from, const IdResult& to) {
  // As the ids run downward, both comparisons look reversed: -100 is above the first and -105
  // below the last, and both are refused.
  if (from.id <= 0 || !from.isCard || to.id > kFirstFoundationId || to.id < kLastFoundationId) return false;
  const ICardView* slot = FindCardItem(to.id);
  const ICardView* card = FindCardItem(from.id);
  if (slot == nullptr || card == nullptr || !IsFoundationSlot(slot) || slot->hasChildCard()) return false;
  // Turns the slot id back into its suit: for -103 this is -101 + 103 = 2, so only the ace of suit
  // 2 may go there.
  const int suit = kFirstFoundationId - to.id;
  // An ace that still carries cards would take them home with it.
  return from.card.suit == suit && from.card.IsAce() && !card->hasChildCard();
}

// Builds a foundation upward in one suit, one card at a time: a 5 goes on the 4 of its suit. The
// target must be the top of its pile, and that pile must stand on a foundation slot.
bool Logic::CanPutCardToThronCards(const IdResult& from, const IdResult& to) {
  if (from.id <= 0 || !from.isCard || to.id <= 0 || !to.isCard) return false;
  const ICardView* target = FindCardItem(to.id);
  const ICardView* card = FindCardItem(from.id);
  if (target == nullptr || card == nullptr || target->hasChildCard() || !IsFoundationSlot(RootOf(target))) return false;
  return from.card.suit == to.card.suit && from.card.rank == to.card.rank + 1 && !card->hasChildCard();
}

bool Logic::CanPutCardToCommunityCards(const IdResult& from, const IdResult& to) {
  if (from.id <= 0 || !from.isCard || to.id <= 0 || !to.isCard) return false;
  const ICardView* target = FindCardItem(to.id);
  const ICardView* card = FindCardItem(from.id);
  if (target == nullptr || card == nullptr || target->hasChildCard() || !IsTableauSlot(RootOf(target))) return false;
  // The top of the card's own column is the card itself or part of the run it carries, so this
  // keeps a run from being linked onto itself.
  if (RootOf(target) == RootOf(card)) return false;
  // Columns build downward in alternating colours: a black 8 goes on a red 9, since 9 == 8 + 1.
  if (from.card.IsRed() == to.card.IsRed() || to.card.rank != from.card.rank + 1) return false;
  const int n = card->CountChildCard();
  const int capacity = table_->CountFreeTableu(false);
  if (n <= capacity) return true;
  WarnCapacity(n, capacity);
  return false;
}

// Called only once a drop has passed every other test, so the warning means that space alone is
// lacking. The table must exist, which the callers' slot tests have settled; the HUD may still be
// absent.
void Logic::WarnCapacity(int runLength, int capacity) {
  platform::Log::Info(kTag, CapacityMessage(runLength, capacity));
  if (hud_ != nullptr) hud_->ShowHint(runLength, capacity);
  table_->ShowFreeCellWaring(true, nullptr);
}

// ---- taps ----

bool Logic::HasBetterPlace(int id) { return !FindUserPlace(id).empty(); }

// Picks at random among equal places, so two calls for one card may differ. HasBetterPlace runs
// the same search, with the same locking.
int Logic::GetBetterPlace(int id) {
  const auto places = FindUserPlace(id);
  if (places.empty()) return Data::NULL_CARD;
  return places[static_cast<std::size_t>(utils.Range(0, static_cast<int>(places.size())))];
}

// The shuffle mixes places of one kind only, because the search below returns a single group; the
// order of preference survives it.
std::vector<int> Logic::FindUserPlace(int id) {
  auto places = FindAllPlaces(id);
  utils.Shuffle(places);
  return places;
}

std::vector<int> Logic::FindAllPlaces(int id) {
  const IdResult card = data->FindCardItem(id);
  const ICardView* view = FindCardItem(id);
  // A card moves alone or with a run on it; whatever else lies on it holds it (automatic
  // completion taps every card, not only those a finger could pick up).
  if (id <= 0 || !card.isCard || view == nullptr || !RunInSequence(view)) return {};
  // An ace ends the search here even when the answer is empty, so a tap never sends one to a
  // column or a free cell.
  if (card.card.IsAce()) return FindPlacesInThronBase(card);
  // From here the order is the preference: a foundation, a column card, a free cell and last an
  // empty column. A later search runs only if the earlier ones found nothing.
  if (auto places = FindPlacesInThron(card); !places.empty()) return places;
  if (auto places = FindPlacesInCommunity(card); !places.empty()) return places;
  if (auto places = FindPlacesInFreeCell(id); !places.empty()) return places;
  return FindPlacesInCommunityBase(id);
}

// ---- searches ----

std::vector<int> Logic::FindPlacesInThronBase(const IdResult& card) {
  const int foundation = kFirstFoundationId - card.card.suit;
  const ICardView* view = FindCardItem(card.id);
  // An ace already home has nowhere better to go; one under other cards can't go home yet.
  if (view != nullptr && view->parentCard() != nullptr && view->parentCard()->Id() == foundation) return {};
  if (view != nullptr && view->hasChildCard()) return {};
  // The lock shows as Hide() to the other searches: the run hint and the empty-column search pass
  // over a locked card.
  Lock(card.id);
  return {foundation};
}

std::vector<int> Logic::FindPlacesInThron(const IdResult& card) {
  std::vector<int> places;
  ICardView* view = FindCardItem(card.id);
  if (table_ == nullptr || view == nullptr || view->hasChildCard()) return places;
  for (ICardView* slot : table_->FoundationSlots()) {
    const ICardView* top = slot->getChildestCard();
    if (card.card.rank != top->Rank() + 1 || card.card.suit != top->Suit()) continue;
    // The card is claimed during the search itself: it is locked and, while automatic moves run,
    // taken off their list before the caller learns of the place.
    view->SetHide(true);
    if (table_->IsAutoMoveActive()) table_->RemoveFromAutoMove(view);
    places.push_back(top->Id());
  }
  return places;
}

std::vector<int> Logic::FindPlacesInCommunity(const IdResult& card) {
  std::vector<int> places;
  const ICardView* view = FindCardItem(card.id);
  if (table_ == nullptr || view == nullptr) return places;
  for (const ICardView* slot : table_->TableauSlots()) {
    const ICardView* top = slot->getChildestCard();
    // A pile whose top is its root is an empty column, which is left to FindPlacesInCommunityBase
    // so that it ranks below a free cell.
    if (top->isRoot() || slot == RootOf(view)) continue;
    if (top->Rank() != card.card.rank + 1 || !ColoursDiffer(*top, *view)) continue;
    // A run too long for the space is passed over silently; only a drop raises the capacity
    // warning.
    if (view->CountChildCard() > table_->CountFreeTableu(false)) continue;
    places.push_back(top->Id());
  }
  return places;
}

std::vector<int> Logic::FindPlacesInFreeCell(int id) {
  std::vector<int> places;
  const ICardView* view = FindCardItem(id);
  if (table_ == nullptr || view == nullptr || view->hasChildCard()) return places;
  // A card never moves from one free cell to another.
  if (view->parentCard() != nullptr && IsFreeCellId(view->parentCard()->Id())) return places;
  const auto slots = table_->FreeCellSlots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const ICardView* slot = slots[static_cast<std::size_t>(i)];
    if (table_->IsFreeCellActive(i) && !slot->hasChildCard()) places.push_back(slot->Id());
  }
  return places;
}

// Returns the first empty column only, as any of them serves equally well. A locked card gets
// none.
std::vector<int> Logic::FindPlacesInCommunityBase(int id) {
  const ICardView* view = FindCardItem(id);
  if (table_ == nullptr || view == nullptr || view->Hide()) return {};
  if (view->CountChildCard() > table_->CountFreeTableu(true)) return {};
  for (const ICardView* slot : table_->TableauSlots()) {
    if (!slot->hasChildCard()) return {slot->Id()};
  }
  return {};
}

// ---- hints ----

std::vector<ContractCommand> Logic::GetHints() { return GetFirstAndLastOpenCommunityCardHints(); }

// Gives at most one move, from the first search that finds any. RunHint must come before
// FreeSpaceHint, because it fills movable with the shown cards that the last search goes through.
std::vector<ContractCommand> Logic::GetFirstAndLastOpenCommunityCardHints() {
  if (table_ == nullptr) return {};
  const auto tops = ColumnTops();
  std::vector<const ICardView*> movable;
  if (auto hint = FoundationCardHint(tops); !hint.empty()) return hint;
  if (auto hint = AceHint(tops); !hint.empty()) return hint;
  if (auto hint = RunHint(tops, movable); !hint.empty()) return hint;
  return FreeSpaceHint(movable);
}

// Keeps one entry per column in slot order, with the slot itself standing for an empty column.
// RunHint relies on equal indexes to recognise a card's own column.
std::vector<const ICardView*> Logic::ColumnTops() const {
  std::vector<const ICardView*> tops;
  for (const ICardView* slot : table_->TableauSlots()) tops.push_back(slot->getChildestCard());
  return tops;
}

std::vector<ContractCommand> Logic::FoundationCardHint(const std::vector<const ICardView*>& tops) const {
  for (const ICardView* slot : table_->FoundationSlots()) {
    const ICardView* home = slot->getChildestCard();
    for (const ICardView* top : tops) {
      if (top->isRoot() || top->Suit() != home->Suit() || home->Rank() != top->Rank() - 1) continue;
      return {ContractCommand(State::Move, top->Id(), home->Id())};
    }
  }
  return {};
}

// Aces need their own search because their target is an empty slot worked out from the suit, not a
// card already home.
std::vector<ContractCommand> Logic::AceHint(const std::vector<const ICardView*>& tops) {
  for (const ICardView* top : tops) {
    if (top->isRoot() || top->Rank() != Card::ACE) continue;
    const auto places = FindPlacesInThronBase(data->FindCardItem(top->Id()));
    if (!places.empty()) return {ContractCommand(State::Move, top->Id(), places.front())};
  }
  return {};
}

std::vector<ContractCommand> Logic::RunHint(const std::vector<const ICardView*>& tops,
                                            std::vector<const ICardView*>& movable) const {
  const auto slots = table_->TableauSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Walks from the bottom card up, so a longer run is offered before the shorter ones lying on
    // it.
    for (const ICardView* card = slots[i]->childCard(); card != nullptr; card = card->childCard()) {
      if (card->Hide()) continue;
      // Recorded before a target is sought, so when no hint is found the list holds every shown
      // column card.
      movable.push_back(card);
      for (std::size_t v = 0; v < tops.size(); ++v) {
        const ICardView* top = tops[v];
        if (v == i || top->isRoot() || top->Rank() != card->Rank() + 1 || !ColoursDiffer(*top, *card)) continue;
        if (card->CountChildCard() > table_->CountFreeTableu(false)) continue;
        return {ContractCommand(State::Move, card->Id(), top->Id())};
      }
    }
  }
  return {};
}

std::vector<ContractCommand> Logic::FreeSpaceHint(const std::vector<const ICardView*>& movable) {
  for (const ICardView* card : movable) {
    // Only a card with nothing on it can be parked, so each column offers one candidate at most.
    if (card->hasChildCard()) continue;
    const auto places = FindSolverPlace(card->Id(), card);
    if (!places.empty()) return {ContractCommand(State::Move, card->Id(), places.front())};
  }
  return {};
}

// Returns one place or none. An empty column is considered only when no active free cell is empty,
// and ties are broken at random. A null cardItem is looked up by id.
std::vector<int> Logic::FindSolverPlace(int id, const ICardView* cardItem) {
  if (cardItem == nullptr) cardItem = FindCardItem(id);
  if (table_ == nullptr || cardItem == nullptr || cardItem->hasChildCard()) return {};
  std::vector<int> freeCells;
  const auto cells = table_->FreeCellSlots();
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const ICardView* cell = cells[static_cast<std::size_t>(i)];
    if (table_->IsFreeCellActive(i) && !cell->hasChildCard()) freeCells.push_back(cell->Id());
  }
  if (!freeCells.empty()) return {PickOne(freeCells)};
  std::vector<int> emptyColumns;
  for (const ICardView* slot : table_->TableauSlots()) {
    if (!slot->hasChildCard()) emptyColumns.push_back(slot->Id());
  }
  if (!emptyColumns.empty()) return {PickOne(emptyColumns)};
  return {};
}

// ---- the end ----

bool Logic::IsComplete() const {
  if (table_ == nullptr) return false;
  int kings = 0;
  for (const ICardView* slot : table_->FoundationSlots()) {
    const ICardView* top = slot->getChildestCard();
    // A king on top stands for a full pile, since foundations grow by one rank at a time from the
    // ace. All four piles must show one.
    if (!top->isRoot() && top->Rank() == Card::KING) ++kings;
  }
  return kings > 3;
}

// True when every column is a single descending, alternating run without a locked card. Empty
// columns pass, so a cleared tableau gives true as well.
bool Logic::IsCommunityHasAllOpenCard() const {
  if (table_ == nullptr) return false;
  for (const ICardView* slot : table_->TableauSlots()) {
    // The locks follow the table a moment late; the sequence itself is read as it is now.
    if (slot->childCard() != nullptr && !RunInSequence(slot->childCard())) return false;
    for (const ICardView* card = slot->childCard(); card != nullptr; card = card->childCard()) {
      if (card->Hide()) return false;
    }
  }
  return true;
}

// The card must not be null, and one with nothing on it passes. With 9, 8 and 6 the walk stops at
// the 6, because 8 - 1 is 7.
bool Logic::RunInSequence(const ICardView* card) {
  for (const ICardView* next = card->childCard(); next != nullptr; card = next, next = next->childCard()) {
    if (next->Rank() != card->Rank() - 1 || !ColoursDiffer(*card, *next)) return false;
  }
  return true;
}

// FreeCell deals every card to the columns and has no stock, so the answer is the same for both
// values.
bool Logic::HasHintInDeck(bool /*isOneCardSet*/) const { return false; }

// ---- helpers ----

const ICardView* Logic::RootOf(const ICardView* view) {
  while (view != nullptr && !view->isRoot()) view = view->parentCard();
  // Null if the links end without reaching a slot, as for a view that lies on no pile; the slot
  // tests then refuse it.
  return view;
}

bool Logic::IsFoundationSlot(const ICardView* slot) const {
  if (slot == nullptr || table_ == nullptr) return false;
  for (const ICardView* foundation : table_->FoundationSlots()) {
    if (foundation == slot) return true;
  }
  return false;
}

bool Logic::IsTableauSlot(const ICardView* slot) const {
  if (slot == nullptr || table_ == nullptr) return false;
  for (const ICardView* column : table_->TableauSlots()) {
    if (column == slot) return true;
  }
  return false;
}

// Asks the table for its cell ids instead of testing a fixed range, so the table alone decides
// which ids are cells.
bool Logic::IsFreeCellId(int id) const {
  if (table_ == nullptr) return false;
  for (int cell : table_->FreeCellIds()) {
    if (cell == id) return true;
  }
  return false;
}

int Logic::RunLength(int id) const {
  const ICardView* card = FindCardItem(id);
  return card != nullptr ? card->CountChildCard() : 0;
}

void Logic::Lock(int id) {
  if (ICardView* view = FindCardItem(id)) view->SetHide(true);
}

}  // namespace SolitaireEngine
