/*
 * Replays a solution move by move: the constructor deals the table, Play checks one line and
 * carries it out, and AllHome tells whether the game is won. Play makes its checks before it
 * changes a pile or foundation, so a refused move leaves the table as it was. Cells are piles like
 * the columns, which lets one lookup find both source and target. Fail keeps the reason for a
 * refusal, and a later legal move does not clear it.
 */
#include "TableChecker.h"

#include <sstream>

#include "engine/FreeCellDeals.h"

TableChecker::TableChecker(int dealNumber, int freeCells) : columns_(8), cells_(static_cast<std::size_t>(freeCells)) {
  // Cards are dealt in rows across the eight columns, so card 8 lands on card 0. With 52 cards the
  // first four columns get seven and the others six.
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(dealNumber);
  for (std::size_t k = 0; k < deal.size(); ++k) columns_[k % 8].push_back({deal[k].rank, deal[k].suit});
}

bool TableChecker::Fail(const std::string& why) {
  error_ = why;
  return false;
}

// The limit is the empty cells plus one, doubled for each empty column that can help. Two empty
// cells and one empty column allow 3 * 2 = 6 cards onto another card, but only 3 into that empty
// column, because the target cannot also serve as a stopover.
int TableChecker::MaxRun(bool toEmptyColumn) const {
  int freeCells = 0;
  for (const auto& cell : cells_) freeCells += cell.empty();
  int emptyColumns = 0;
  for (const auto& column : columns_) emptyColumns += column.empty();
  if (toEmptyColumn) --emptyColumns;
  int most = freeCells + 1;
  for (int i = 0; i < emptyColumns; ++i) most *= 2;
  return most;
}

bool TableChecker::Play(const std::string& line) {
  std::istringstream in(line);
  std::string src, dst;
  int count = 0;
  if (!(in >> src >> dst >> count) || src.size() != 1 || dst.size() != 1 || count < 1) return Fail("unreadable: " + line);

  auto pile = [&](char c) -> std::vector<Card>* {
    if (c >= '1' && c <= '8') return &columns_[static_cast<std::size_t>(c - '1')];
    const auto cell = static_cast<std::size_t>(c - 'a');
    // A letter past the cells in play gives no pile, so with two cells "c" is refused.
    if (c >= 'a' && cell < cells_.size()) return &cells_[cell];
    return nullptr;
  };
  const bool fromCell = src[0] >= 'a' && src[0] <= 'd';
  std::vector<Card>* from = pile(src[0]);
  if (!from) return Fail("no such source: " + line);
  if (static_cast<int>(from->size()) < count) return Fail("not that many cards: " + line);
  if (fromCell && count != 1) return Fail("a free cell holds one card: " + line);

  // The moving cards must be a run: each one rank lower than the one under it, other colour.
  const std::vector<Card> moving(from->end() - count, from->end());
  for (std::size_t i = 1; i < moving.size(); ++i) {
    if (moving[i].rank + 1 != moving[i - 1].rank || moving[i].red() == moving[i - 1].red()) {
      return Fail("not a run: " + line);
    }
  }

  if (dst == "h") {
    if (count != 1) return Fail("one card at a time goes home: " + line);
    const Card card = moving[0];
    // A foundation holds its highest rank, with 0 for empty, so an ace (rank 1) must come first.
    if (foundation_[card.suit] + 1 != card.rank) return Fail("not next on its foundation: " + line);
    foundation_[card.suit] = card.rank;
    from->pop_back();
    return true;
  }
  std::vector<Card>* to = pile(dst[0]);
  if (!to || to == from) return Fail("no such target: " + line);
  const bool toCell = dst[0] >= 'a' && dst[0] <= 'd';
  if (toCell) {
    if (count != 1 || !to->empty()) return Fail("free cell not available: " + line);
  } else {
    if (!to->empty()) {
      const Card under = to->back();
      if (moving[0].rank + 1 != under.rank || moving[0].red() == under.red()) return Fail("does not fit: " + line);
    }
    if (count > MaxRun(to->empty())) return Fail("run too long for the free space: " + line);
  }
  to->insert(to->end(), moving.begin(), moving.end());
  from->resize(from->size() - static_cast<std::size_t>(count));
  return true;
}

bool TableChecker::AllHome() const {
  return foundation_[0] == 13 && foundation_[1] == 13 && foundation_[2] == 13 && foundation_[3] == 13;
}
