// The saved move list of a game in progress, as read back from the store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "table/DataCardResume.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto moves = table::DataCardResume::Parse(text);
    // What was read writes back to a text that reads as the same moves.
    if (table::DataCardResume::Parse(table::DataCardResume::ToText(moves)) != moves) std::abort();
  } catch (const std::invalid_argument&) {
    // A refused record is the expected answer to a damaged list.
  }
  return 0;
}
