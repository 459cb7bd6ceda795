// A text pasted from the clipboard or read from a file dropped on the window: a position, a game,
// a share code, or a game followed by its share code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "control/PastedText.h"
#include "solver/GameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto game = control::PastedText::Read(text, error);
  if (!game) {
    if (error.empty()) std::abort();
    return 0;
  }
  // What Copy game writes of it reads back as the same game, to the same table.
  const auto again = control::PastedText::Read(control::PastedText::WriteGame(*game), error);
  if (!again || again->moves != game->moves || again->deal != game->deal ||
      solver::WritePosition(solver::FinalPosition(*again), again->start.freeCells) !=
          solver::WritePosition(solver::FinalPosition(*game), game->start.freeCells)) {
    std::abort();
  }
  return 0;
}
