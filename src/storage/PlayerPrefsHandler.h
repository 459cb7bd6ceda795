#pragma once

#include <string>

namespace storage {

// Integer values under keys of the caller's choosing (the notifications keep their ids here).
class PlayerPrefsHandler {
 public:
  static PlayerPrefsHandler& Instance();

  // -1 when the key is absent.
  int GetCustomSavedPlayerPrefValue(const std::string& key) const;
  void SetCustomSavedPlayerPrefValue(const std::string& key, int value);
};

}  // namespace storage
