/*
 * Picks, on each call, between the wired settings writer and the default store.
 */
#include "ui/WindowServices.h"

#include "storage/PlayerPrefAPI.h"

namespace ui {

void WindowServices::SaveSettings() const {
  if (saveSettings) {
    saveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
}

}  // namespace ui
