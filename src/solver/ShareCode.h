#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/GameText.h"

namespace solver {

// A game of a numbered deal as one short line of letters and digits, for a message or a forum
// post: "FC" then the deal, the free cells and the moves in base 32 (digits and capitals, no I,
// L, O or U), then one check character over all of it.
class ShareCode {
 public:
  // The code of a game of a numbered deal; empty for a game that starts from a position.
  static std::string Write(const TextGame& game);
  // Reads a code, case aside; nullopt with the reason when it is not one, its check character is
  // wrong or a move is not allowed where it stands (then nothing of it is taken).
  static std::optional<TextGame> Read(std::string_view code, std::string& error);
};

}  // namespace solver
