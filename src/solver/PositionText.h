#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/Position.h"

namespace solver {

// A table as text in the plain form FreeCell tools exchange:
//   Foundations: H-0 C-0 D-0 S-0
//   Freecells: - - - -
//   JD KD 2S 4C 3S 6D 6S        (one line per column, deepest card first)
// The free-cell count travels with it as the number of entries of the Freecells line.
struct TextBoard {
  Position position;
  int freeCells = Position::kCells;
};

// True when line starts with label ("Freecells:", "Moves:"), whatever the case.
bool HasLabel(std::string_view line, std::string_view label);

// "TD" for the ten of diamonds; "??" for a code that is no card.
std::string CardText(int card);
// A card as written (rank then suit), lower case and "10" accepted; 0 when it is no card.
int ReadCard(std::string_view text);

// The written form, each line ending in a newline.
std::string WritePosition(const Position& position, int freeCells);

// Reads a position, accepting column lines that start with ": ", "10" for a ten, lower case, a
// Freecells line listing only the occupied cells (then four cells), any run of spaces between
// words, trailing spaces and missing Foundations or Freecells lines (empty then). Refuses (nullopt,
// with a message naming the first fault) text that is not 52 distinct cards or a table the rules
// can't reach.
std::optional<TextBoard> ReadPosition(std::string_view text, std::string& error);

}  // namespace solver
