// A game (a deal or a position, then its moves in the standard notation) handed over as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/GameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto game = solver::ReadGame(text, error);
  if (!game) {
    if (error.empty()) std::abort();
    return 0;
  }
  // Every move read was legal where it stood, so the game writes and reads back move for move.
  const auto again = solver::ReadGame(solver::WriteGame(*game), error);
  if (!again || again->moves != game->moves || again->deal != game->deal) std::abort();
  return 0;
}
