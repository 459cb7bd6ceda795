#pragma once

#include <string>

#include "solver/Move.h"

namespace control {

// The move that turned a table the check had proved winnable into one it proved lost.
struct LosingMove {
  solver::Move move{};
  // The card moved (the bottom card of a run), 1..52.
  int card = 0;
  // Its place in the game's list of moves, from 1.
  int number = 0;

  bool operator==(const LosingMove&) const = default;
  // A move a player could have made: between two places, from a pile, of a card that is one.
  bool IsSound() const;

  // The HUD words it ("moving 7♥ from column 3 to a free cell, move 23") in the player's language;
  // this is the machine's form: "SRC DST COUNT (move K)", as the play scripts write moves.
  std::string Report() const;
};

}  // namespace control
