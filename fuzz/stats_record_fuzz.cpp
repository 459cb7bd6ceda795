// The "StatsGame" record as read back from the store when the statistics load, and saved again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "control/StatsData.h"
#include "control/StatsSettings.h"
#include "platform/MemoryPrefStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)control::StatsData::FromJson(text);
  platform::MemoryPrefStore store;
  storage::PlayerPrefAPI::UseStore(&store);
  store.SetString(storage::PrefKeys::StatsGame, text);
  {
    control::StatsSettings stats;
    stats.Load();
    stats.UpdateStats(0, control::StatsType::gamesPlayed, 1);
    stats.RecomputeWinRates();
  }
  storage::PlayerPrefAPI::UseStore(nullptr);
  return 0;
}
