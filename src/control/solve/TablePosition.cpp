/*
 * Turns the table's views into a solver position and keeps the id of the slot behind each pile, so
 * that moves can pass between solver places and engine ids. Read walks the piles and gives nothing
 * at the first broken rule; OnPilesOf takes a ready position and gathers only the ids. Play names
 * card and target from the position as it stands, then advances it, so moves must be played in
 * order. MoveOf works backwards by playing candidates on copies.
 */
#include "control/solve/TablePosition.h"

#include <bitset>
#include <vector>

namespace control {
namespace {

using SolitaireEngine::ICardView;

// The card ids lying on a slot, bottom to top; nothing when a view there is no card.
std::optional<std::vector<int>> PileOf(const ICardView& slot) {
  std::vector<int> ids;
  for (const ICardView* card = slot.childCard(); card; card = card->childCard()) {
    // Refusing a 53rd card also ends a chain of views that loops back on itself.
    if (card->Id() < 1 || card->Id() > solver::kDeckSize || ids.size() >= solver::kDeckSize) return std::nullopt;
    ids.push_back(card->Id());
  }
  return ids;
}

// Eight columns, four suits' foundations and at most the solver's free cells.
bool HasThePiles(const std::vector<ICardView*>& columns, const std::vector<ICardView*>& cells,
                 const std::vector<ICardView*>& foundations) {
  return columns.size() == solver::Position::kColumns && cells.size() <= solver::Position::kCells &&
         foundations.size() == solver::kSuits;
}

}  // namespace

std::optional<TablePosition> TablePosition::Read(const SolitaireEngine::ITableView& table) {
  const auto columns = table.TableauSlots();
  const auto cells = table.FreeCellSlots();
  const auto foundations = table.FoundationSlots();
  if (!HasThePiles(columns, cells, foundations)) return std::nullopt;
  TablePosition out;
  std::bitset<solver::kDeckSize + 1> seen;
  // Fails on a card met before, so one lying in two piles spoils the reading. PileOf has already
  // held the ids to the deck's range, which keeps the index within the bits.
  const auto take = [&seen](int id) {
    if (seen[static_cast<std::size_t>(id)]) return false;
    seen[static_cast<std::size_t>(id)] = true;
    return true;
  };

  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c]) return std::nullopt;
    const auto pile = PileOf(*columns[c]);
    if (!pile || pile->size() >= solver::Position::kMaxHeight) return std::nullopt;
    for (std::size_t i = 0; i < pile->size(); ++i) {
      if (!take((*pile)[i])) return std::nullopt;
      out.position_.columns[c][i] = static_cast<solver::CardCode>((*pile)[i]);
    }
    out.position_.heights[c] = static_cast<std::uint8_t>(pile->size());
    out.columnIds_[c] = columns[c]->Id();
  }

  const auto cellIds = table.FreeCellIds();
  for (std::size_t slot = 0; slot < cells.size(); ++slot) {
    if (!cells[slot]) return std::nullopt;
    const auto pile = PileOf(*cells[slot]);
    if (!pile || pile->size() > 1) return std::nullopt;
    if (!table.IsFreeCellActive(static_cast<int>(slot))) {
      // A cell out of play holds nothing.
      if (!pile->empty()) return std::nullopt;
      continue;
    }
    // Cells in play are numbered without gaps: with slots 0, 2 and 3 active, slot 2 becomes solver
    // cell 1 and its id is kept there.
    const auto cell = static_cast<std::size_t>(out.freeCells_++);
    out.cellIds_[cell] = cellIds[slot];
    if (!pile->empty()) {
      if (!take(pile->front())) return std::nullopt;
      out.position_.cells[cell] = static_cast<solver::CardCode>(pile->front());
    }
  }

  // Foundations are kept by suit: diamonds, hearts, clubs, spades.
  for (std::size_t suit = 0; suit < foundations.size(); ++suit) {
    if (!foundations[suit]) return std::nullopt;
    const auto pile = PileOf(*foundations[suit]);
    if (!pile) return std::nullopt;
    for (std::size_t i = 0; i < pile->size(); ++i) {
      // The card at index i must be rank i + 1 of this suit, so the pile's size alone says what is
      // home: four cards mean ace to four.
      if ((*pile)[i] != solver::MakeCard(static_cast<int>(suit), static_cast<int>(i) + 1) || !take((*pile)[i])) {
        return std::nullopt;
      }
    }
    out.position_.home[suit] = static_cast<std::uint8_t>(pile->size());
    out.foundationIds_[suit] = foundations[suit]->Id();
  }
  // No id repeats and none is out of range, so a full count means the whole deck is here.
  if (seen.count() != solver::kDeckSize) return std::nullopt;
  return out;
}

std::optional<TablePosition> TablePosition::OnPilesOf(const SolitaireEngine::ITableView& table,
                                                     const solver::Position& position, int freeCells) {
  const auto columns = table.TableauSlots();
  const auto cells = table.FreeCellSlots();
  const auto foundations = table.FoundationSlots();
  if (!HasThePiles(columns, cells, foundations)) return std::nullopt;
  TablePosition out;
  out.position_ = position;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c]) return std::nullopt;
    out.columnIds_[c] = columns[c]->Id();
  }
  const auto cellIds = table.FreeCellIds();
  // Stops once freeCells ids are gathered, so a table with four active cells can serve a position
  // played with two.
  for (std::size_t slot = 0; slot < cells.size() && out.freeCells_ < freeCells; ++slot) {
    if (cells[slot] && table.IsFreeCellActive(static_cast<int>(slot))) out.cellIds_[static_cast<std::size_t>(out.freeCells_++)] = cellIds[slot];
  }
  if (out.freeCells_ < freeCells) return std::nullopt;
  for (std::size_t suit = 0; suit < foundations.size(); ++suit) {
    if (!foundations[suit]) return std::nullopt;
    out.foundationIds_[suit] = foundations[suit]->Id();
  }
  return out;
}

int TablePosition::Beneath(const solver::Move& move) const {
  if (move.from.kind == solver::PlaceKind::FreeCell) return cellIds_[move.from.index];
  const int height = position_.heights[move.from.index];
  // With 7 cards and a count of 3 this is index 3, the card under the run; with a count of 7 it is
  // -1, and the column's own id is the answer.
  const int below = height - move.count - 1;
  return below >= 0 ? position_.columns[move.from.index][static_cast<std::size_t>(below)] : columnIds_[move.from.index];
}

std::optional<SolitaireEngine::ContractCommand> TablePosition::Play(const solver::Move& move) {
  if (!position_.IsLegal(move, freeCells_)) return std::nullopt;
  int card = 0;
  if (move.from.kind == solver::PlaceKind::Column) {
    const int height = position_.heights[move.from.index];
    // The deepest card of the run names it: 7 cards less a count of 3 gives index 4.
    card = position_.columns[move.from.index][static_cast<std::size_t>(height - move.count)];
  } else {
    card = position_.cells[move.from.index];
  }
  int target = 0;
  switch (move.to.kind) {
    case solver::PlaceKind::Column: {
      const int top = position_.Top(move.to.index);
      target = top != 0 ? top : columnIds_[move.to.index];
      break;
    }
    case solver::PlaceKind::FreeCell:
      target = cellIds_[move.to.index];
      break;
    case solver::PlaceKind::Foundation: {
      const int suit = solver::SuitOf(card);
      // The suit comes from the card, not from move.to. With five hearts home, the target is the
      // five of hearts.
      const int home = position_.home[static_cast<std::size_t>(suit)];
      target = home != 0 ? solver::MakeCard(suit, home) : foundationIds_[static_cast<std::size_t>(suit)];
      break;
    }
  }
  // Applied last, since the card and target above must be read from the position before the move.
  position_.Apply(move);
  return SolitaireEngine::ContractCommand(SolitaireEngine::State::Move, card, target);
}

std::optional<solver::Move> TablePosition::MoveOf(int id, int dest) const {
  std::vector<solver::Place> places;
  for (int c = 0; c < solver::Position::kColumns; ++c) places.push_back(solver::Place::Column(c));
  for (int i = 0; i < freeCells_; ++i) places.push_back(solver::Place::Cell(i));
  places.push_back(solver::Place::Home());
  for (const solver::Place from : places) {
    if (from.kind == solver::PlaceKind::Foundation) continue;
    for (const solver::Place to : places) {
      if (to == from) continue;
      // The ids don't tell the run's length, so each is tried; in one column each count starts at
      // a different card, and the idFrom test keeps the one starting at id.
      for (int count = 1; count <= solver::kRanks; ++count) {
        const solver::Move move{from, to, static_cast<std::uint8_t>(count)};
        if (!position_.IsLegal(move, freeCells_)) continue;
        // Play changes the position it is called on, so each candidate gets a fresh copy.
        TablePosition after = *this;
        const auto step = after.Play(move);
        if (!step || step->idFrom != id) continue;
        // A card goes to one foundation only.
        if (step->idTo == dest || to.kind == solver::PlaceKind::Foundation) return move;
      }
    }
  }
  return std::nullopt;
}

}  // namespace control
