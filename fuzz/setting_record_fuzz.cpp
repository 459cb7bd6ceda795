// The "Setting" record as read back from the store at start-up, applied and written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/MemoryPrefStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/RecordPref.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto record = storage::ReadSettingJson(text)) {
    // What was read writes back to a record that reads as the same.
    const std::string written = storage::WriteSettingJson(*record);
    const auto again = storage::ReadSettingJson(written);
    if (!again || storage::WriteSettingJson(*again) != written) std::abort();
  }
  platform::MemoryPrefStore store;
  storage::PlayerPrefAPI::UseStore(&store);
  store.SetString(storage::PrefKeys::Setting, text);
  storage::PlayerPrefAPI::Get();
  storage::PlayerPrefAPI::Set();
  storage::PlayerPrefAPI::UseStore(nullptr);
  return 0;
}
