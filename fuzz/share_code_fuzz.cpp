// A game's share code, pasted or handed to freecell-cli.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto game = solver::ShareCode::Read(text, error);
  if (!game) {
    if (error.empty()) std::abort();
    return 0;
  }
  // A code read whole writes a code that reads as the same game.
  const auto again = solver::ShareCode::Read(solver::ShareCode::Write(*game), error);
  if (!again || again->moves != game->moves || again->deal != game->deal) std::abort();
  return 0;
}
