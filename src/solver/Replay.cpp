/*
 * Looks up a step's card on the current table to learn which place it leaves and how many cards go
 * with it, then finds where its target lies now. Build and CountFrom play steps through the same
 * sequence of Locate, TryApply and AutoPlay::AfterMove and end with PlayHome, one keeping the
 * moves and the other their number. A step is read against the table the earlier steps left, so
 * their order matters.
 */
#include "solver/Replay.h"

#include "solver/AutoPlay.h"

namespace solver {
namespace {

// A target that is none of the Step codes is a card, matched against the column tops; the
// lowest-numbered fitting place is taken.
std::optional<Place> Destination(const Position& p, int freeCells, std::uint8_t target) {
  if (target == Step::kToHome) return Place::Home();
  if (target == Step::kToCell) {
    for (int i = 0; i < freeCells; ++i) {
      if (p.cells[i] == 0) return Place::Cell(i);
    }
    return std::nullopt;
  }
  for (int c = 0; c < Position::kColumns; ++c) {
    if (target == Step::kToEmptyColumn ? p.heights[c] == 0 : p.Top(c) == target) return Place::Column(c);
  }
  return std::nullopt;
}

// Plays every card that fits on its foundation until none does.
void PlayHome(Position& p, int freeCells, std::vector<Move>& moves) {
  bool moved = true;
  while (moved) {
    // A card gone home can free one in a cell or column this sweep has already passed, so sweeps
    // go on until one plays nothing.
    moved = false;
    for (int i = 0; i < freeCells; ++i) {
      if (p.cells[i] != 0 && p.CanGoHome(p.cells[i])) {
        moves.push_back({Place::Cell(i), Place::Home(), 1});
        p.Apply(moves.back());
        moved = true;
      }
    }
    for (int c = 0; c < Position::kColumns; ++c) {
      if (p.heights[c] != 0 && p.CanGoHome(p.Top(c))) {
        moves.push_back({Place::Column(c), Place::Home(), 1});
        p.Apply(moves.back());
        moved = true;
      }
    }
  }
}

}  // namespace

std::optional<Move> Replay::Locate(const Position& p, int freeCells, Step step) {
  std::optional<Place> from;
  int count = 1;
  for (int i = 0; i < freeCells && !from; ++i) {
    if (p.cells[i] == step.card) from = Place::Cell(i);
  }
  // Most moves take a top card; else only a card of a column's top run can move, so the search
  // looks no deeper.
  for (int c = 0; c < Position::kColumns && !from; ++c) {
    if (p.heights[c] != 0 && p.Top(c) == step.card) from = Place::Column(c);
  }
  for (int c = 0; c < Position::kColumns && !from; ++c) {
    const auto& cards = p.columns[c];
    for (int i = p.heights[c] - 1; i > 0 && Stacks(cards[i], cards[i - 1]); --i) {
      if (cards[i - 1] == step.card) {
        from = Place::Column(c);
        // With height 7 and a match at i = 5, the card lies at index 4 and takes the two above it
        // along: 7 - 5 + 1 = 3.
        count = p.heights[c] - i + 1;
        break;
      }
    }
  }
  if (!from) return std::nullopt;
  const auto to = Destination(p, freeCells, step.target);
  if (!to) return std::nullopt;
  return Move{*from, *to, static_cast<std::uint8_t>(count)};
}

std::optional<Move> Replay::Locate(const Position& p, int freeCells, Step step, const Move& hint) {
  bool found = false;
  if (hint.from.kind == PlaceKind::FreeCell) {
    found = hint.from.index < freeCells && p.cells[hint.from.index] == step.card;
  } else if (hint.from.kind == PlaceKind::Column) {
    const int height = p.heights[hint.from.index];
    // The run's lowest card is compared: height 7 and count 3 give index 4. Testing count against
    // height first keeps the index from going negative.
    found = hint.count <= height && p.columns[hint.from.index][height - hint.count] == step.card;
  }
  if (!found) return Locate(p, freeCells, step);
  Move move = hint;
  // Only a column still topped by the target card is kept from the hint; a cell or empty column is
  // looked up again, as the first free one may differ here.
  const bool sameTarget = hint.to.kind == PlaceKind::Column && step.target != Step::kToEmptyColumn &&
                          step.target != Step::kToCell && step.target != Step::kToHome &&
                          p.Top(hint.to.index) == step.target;
  if (!sameTarget) {
    const auto to = Destination(p, freeCells, step.target);
    if (!to) return std::nullopt;
    move.to = *to;
  }
  return move;
}

std::optional<std::vector<Move>> Replay::Build(const Position& start, int freeCells, const std::vector<Step>& steps) {
  std::vector<Move> moves;
  Position p = start;
  AutoPlay::Run(p, freeCells, &moves);
  for (const auto& step : steps) {
    const auto move = Locate(p, freeCells, step);
    if (!move || !p.TryApply(*move, freeCells)) return std::nullopt;
    moves.push_back(*move);
    AutoPlay::AfterMove(p, freeCells, *move, &moves);
  }
  PlayHome(p, freeCells, moves);
  if (!p.IsWon()) return std::nullopt;
  return moves;
}

std::size_t Replay::CountFrom(Position p, int freeCells, const std::vector<Step>& steps, std::size_t from,
                              std::size_t already, std::size_t limit) {
  std::size_t count = already;
  for (std::size_t i = from; i < steps.size(); ++i) {
    const auto move = Locate(p, freeCells, steps[i]);
    if (!move || !p.TryApply(*move, freeCells)) return SIZE_MAX;
    count += 1 + static_cast<std::size_t>(AutoPlay::AfterMove(p, freeCells, *move));
    // The count never falls, so a line that has reached limit can be dropped before it is played
    // out.
    if (count >= limit) return SIZE_MAX;
  }
  std::vector<Move> moves;
  PlayHome(p, freeCells, moves);
  count += moves.size();
  return p.IsWon() && count < limit ? count : SIZE_MAX;
}

// Plays the list exactly as given, without AutoPlay, so the foundation moves must be in it, as
// Build puts them.
bool Replay::Verify(const Position& start, int freeCells, const std::vector<Move>& moves) {
  Position p = start;
  for (const auto& move : moves) {
    if (!p.TryApply(move, freeCells)) return false;
  }
  return p.IsWon();
}

}  // namespace solver
