#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Move.h"
#include "solver/PositionText.h"

namespace solver {

// A game as text: its deal ("Deal: 617", with a "Freecells:" line when it has fewer than four
// cells) or its starting position, then "Moves:" and its moves in the standard notation: two
// characters each, source then destination (1-8 columns, a-d free cells, h the foundations). A
// move between columns carries as many cards as the rules let it and the destination needs; onto
// an empty column that is the most that may move, and a move of fewer is written with its count
// after it in parentheses: "54(2)".
struct TextGame {
  std::optional<int> deal;
  TextBoard start;
  std::vector<Move> moves;
};

// The cards a column-to-column move carries when its count is not written; 0 when none may go.
int ImpliedCount(const Position& before, Place from, Place to, int freeCells);

// One move in the standard notation, as played on before.
std::string StandardMove(const Position& before, const Move& move, int freeCells);
// Reads one move written in the standard notation on before; nullopt when it is not one or the
// rules don't allow it there.
std::optional<Move> ReadStandardMove(std::string_view word, const Position& before, int freeCells,
                                     std::string& error);

// The game's text; moves must be legal from the start, in order.
std::string WriteGame(const TextGame& game);
// Reads a game (a deal or a position, then its moves), replaying its moves to check each one;
// nullopt with a message naming the first fault. Text with no "Moves:" line is a game of no moves.
std::optional<TextGame> ReadGame(std::string_view text, std::string& error);

// The table the game's moves reach.
Position FinalPosition(const TextGame& game);

}  // namespace solver
