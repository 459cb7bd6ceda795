/*
 * Forwards each typed read to the Get template, where the type of the default decides which stored
 * type counts as a match.
 */
#include "platform/MemoryPrefStore.h"

namespace platform {

int MemoryPrefStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float MemoryPrefStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

}  // namespace platform
