// A position pasted or handed to freecell-cli as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "solver/PositionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto board = solver::ReadPosition(text, error);
  if (!board) {
    // A refusal always says why.
    if (error.empty()) std::abort();
    return 0;
  }
  // What was read writes to a text that reads as the same table.
  const std::string written = solver::WritePosition(board->position, board->freeCells);
  const auto again = solver::ReadPosition(written, error);
  if (!again || solver::WritePosition(again->position, board->freeCells) != written) std::abort();
  return 0;
}
