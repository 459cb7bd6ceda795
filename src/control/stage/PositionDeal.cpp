/*
 * Turns a solver position into a deck, a contract of rounds and overflow targets. Deck and
 * overflow grow in step after the columns, foundations before free cells, so the nth overflow
 * entry places the nth card left over.
 */
#include "control/stage/PositionDeal.h"

#include <algorithm>

namespace control {
namespace {

SolitaireEngine::Card CardOf(int code) { return {code, solver::RankOf(code), solver::SuitOf(code)}; }

}  // namespace

PositionDeal PositionDeal::Of(const solver::Position& position) {
  PositionDeal deal;
  const int tallest = *std::max_element(position.heights.begin(), position.heights.end());
  // A contract of one row would stand for every round of a deal: two at least.
  const int rounds = std::max(tallest, 2);
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::string> row;
    for (int c = 0; c < solver::Position::kColumns; ++c) {
      // A column shorter than this round gets an empty entry and takes no card: heights 3 and 1
      // give "1","1", then "1","" twice.
      const bool dealt = round < position.heights[c];
      row.push_back(dealt ? "1" : "");
      if (dealt) deal.deck.push_back(CardOf(position.columns[c][round]));
    }
    deal.contract.push_back(std::move(row));
  }
  for (int suit = 0; suit < solver::kSuits; ++suit) {
    // A home value of 3 adds ranks 1, 2 and 3; 0 adds none.
    for (int rank = 1; rank <= position.home[suit]; ++rank) {
      deal.deck.push_back(CardOf(solver::MakeCard(suit, rank)));
      deal.overflow.push_back({table::DealOverflow::Kind::Foundation, suit});
    }
  }
  for (int cell = 0; cell < solver::Position::kCells; ++cell) {
    if (position.cells[cell] == solver::kNoCard) continue;
    deal.deck.push_back(CardOf(position.cells[cell]));
    deal.overflow.push_back({table::DealOverflow::Kind::FreeCell, cell});
  }
  return deal;
}

}  // namespace control
