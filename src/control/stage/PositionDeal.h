#pragma once

#include <vector>

#include "engine/Card.h"
#include "solver/Position.h"
#include "table/IViewBaseCommands.h"

namespace control {

// A position dealt as the table deals a deal: the cards in the order the table takes them from
// its deck, the rounds that lay the columns as the position has them, then where the cards left
// over go (the foundations' cards, each suit from the ace up, then the free cells').
struct PositionDeal {
  std::vector<SolitaireEngine::Card> deck;
  table::DealContract contract;
  std::vector<table::DealOverflow> overflow;

  static PositionDeal Of(const solver::Position& position);
};

}  // namespace control
