#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/GameText.h"

namespace control {

// A text brought to the table from outside (pasted, or a file dropped on the window) read as what
// it holds: a position, a game (its deal or position, then its moves) or a share code. The text
// "Copy game" writes, a game with its share code on a last line of its own, reads as the game.
class PastedText {
 public:
  // Longer than any position or game; a longer text is refused unread.
  static constexpr std::size_t kMaxBytes = 64 * 1024;

  // The game the text holds, every move checked; nullopt with the first fault in error.
  static std::optional<solver::TextGame> Read(std::string_view text, std::string& error);
  // What Copy game puts on the clipboard: the game's text, then its share code (a game of a
  // numbered deal) after an empty line.
  static std::string WriteGame(const solver::TextGame& game);
};

}  // namespace control
