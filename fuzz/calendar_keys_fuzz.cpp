// The calendar's stored start date ("StartCallendarDate", year:month:day) as the progress step
// reads it at start-up, and the month records the calendar then looks up from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "daily/CalendarIOManager.h"
#include "platform/MemoryPrefStore.h"
#include "storage/GameProgress.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::MemoryPrefStore store;
  storage::PlayerPrefAPI::UseStore(&store);
  store.SetString(storage::PrefKeys::StartCallendarDate, text);
  storage::GameProgress progress("0123456789abcdef", [] { return storage::LocalDate{2026, 12, 25}; });
  progress.InitAll();
  (void)daily::CalendarIOManager().InitTournament();
  storage::PlayerPrefAPI::UseStore(nullptr);
  return 0;
}
