// The daily-challenge progress file as read from the data folder, changed and written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "table/DailyChallengeSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto file = table::DailyChallengeSave::ParseObject(text);
  if (!file) return 0;
  // Each day's game as the calendar would bring it back: counters read only when whole and in range.
  for (const auto& [seed, member] : file->items()) {
    const auto game = table::DailyChallengeSave::GameFrom(member);
    if (game.counters && (game.counters->moves < 0 || game.counters->seconds < 0 || game.counters->scorePenalty < 0)) {
      std::abort();
    }
  }
  (*file)["11982"] = "5+18+27*";
  // Whatever was accepted must write back and read again as the same object.
  const std::string written = file->dump();
  const auto again = table::DailyChallengeSave::ParseObject(written);
  if (!again || *again != *file) std::abort();
  return 0;
}
