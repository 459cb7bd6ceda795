// The notification schedule reader on arbitrary bytes: it never crashes, and whatever it accepts
// writes back to a text it reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/notifications/ReminderSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using services::notifications::ReminderSchedule;
  const auto schedule = ReminderSchedule::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!schedule) return 0;
  const auto again = ReminderSchedule::Parse(schedule->Serialize());
  if (!again || !(*again == *schedule)) __builtin_trap();
  return 0;
}
