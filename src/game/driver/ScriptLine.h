#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Keys.h"

#include "solver/Move.h"

namespace game {

// One command of a play script, read from its line: SRC DST COUNT, tap SRC, undo, redo, rewind, hint, auto,
// wait SECONDS, restart, new easy|medium|hard|daily|numbered N, solve, keys K..., quit.
struct ScriptLine {
  enum class Kind { Move, Tap, Undo, Redo, Rewind, Hint, Auto, Wait, Restart, New, Solve, Keys, Quit };

  // The most keys one keys line may press.
  static constexpr std::size_t kMaxKeys = 32;
  // The longest wait a script may ask for: a day.
  static constexpr double kMaxWaitSeconds = 24 * 60 * 60;

  Kind kind = Kind::Undo;
  solver::Move move{};         // Move
  solver::Place place{};       // Tap
  int tapCount = 1;            // Tap: the card count-th from the top
  double seconds = 0.0;        // Wait
  std::string route;           // New: easy, medium, hard, daily or numbered
  int deal = 0;                // New numbered
  std::vector<platform::Key> keys;  // Keys: 1-8, a-d, q w e r, h and space, as keyboard play takes them

  // The command of a trimmed line, or nullopt with the reason in `error`. A move that ends where
  // it starts is the tap of that card, as a finger lifted where it pressed.
  static std::optional<ScriptLine> Parse(std::string_view line, std::string& error);

  // The text with control bytes and bytes outside ASCII written as \xNN, safe to echo to a
  // terminal.
  static std::string Escaped(std::string_view text);
};

}  // namespace game
