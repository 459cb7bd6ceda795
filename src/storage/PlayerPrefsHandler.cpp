/*
 * Reads and writes integers under keys the caller chooses, in whichever store PlayerPrefAPI
 * currently uses. The shared handler holds no values itself, and an absent key reads as
 * PrefKeys::CustomValueDefault.
 */
#include "storage/PlayerPrefsHandler.h"

#include "platform/PrefStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace storage {

PlayerPrefsHandler& PlayerPrefsHandler::Instance() {
  static PlayerPrefsHandler handler;
  return handler;
}

int PlayerPrefsHandler::GetCustomSavedPlayerPrefValue(const std::string& key) const {
  return PlayerPrefAPI::Store().GetInt(key, PrefKeys::CustomValueDefault);
}

void PlayerPrefsHandler::SetCustomSavedPlayerPrefValue(const std::string& key, int value) {
  PlayerPrefAPI::Store().SetInt(key, value);
}

}  // namespace storage
