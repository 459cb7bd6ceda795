#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Card.h"

namespace table {

// A grid of deal cells: row r, column c says what column c receives in round r.
using DealContract = std::vector<std::vector<std::string>>;

// Where a card left in the deck once the columns are dealt goes: the foundation of a suit (0
// diamonds, 1 hearts, 2 clubs, 3 spades) or the n-th free cell. A position that is not a deal's
// start has cards there.
struct DealOverflow {
  enum class Kind { Foundation, FreeCell };
  Kind kind = Kind::Foundation;
  int index = 0;
  friend bool operator==(const DealOverflow&, const DealOverflow&) = default;
};

// What the commands and the game controller ask of the table.
class IViewBaseCommands {
 public:
  virtual ~IViewBaseCommands() = default;
  virtual void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
                    const std::vector<int>& tableau_stack_holder,
                    const std::vector<SolitaireEngine::Card>& startingCards, const DealContract& dealContract) = 0;
  // The places of the cards the deals after this one leave in the deck, in deck order; none for a
  // deal (every card goes onto the columns).
  virtual void SetDealOverflow(std::vector<DealOverflow> places) = 0;
  virtual void Restart(const std::vector<int>& list, std::function<void()> callback) = 0;
  virtual void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) = 0;
  virtual void TurnCard(int id) = 0;
  virtual void ShakeCard(int id) = 0;
  virtual void BlinkCard(int id) = 0;
  virtual void UnblinkAll() = 0;
  virtual int ShiftDeck(bool forward) = 0;
  virtual void TurnDeck(bool forward) = 0;
};

}  // namespace table
