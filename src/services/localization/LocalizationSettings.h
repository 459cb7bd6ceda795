#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/localization/LocalizedLanguage.h"

namespace services::localization {

// The language catalogue, the resource "LocalizationSettings".
struct LocalizationSettings {
  static constexpr const char* kResourceName = "settings/LocalizationSettings";

  bool useLocalization = false;
  std::vector<LocalizedLanguage> localizedLanguages;
  int defaultLanguage = 0;  // index into the usable languages
  bool localizeToSystemDetectedLanguage = false;
  bool fontsImported = false;  // not read

  // The catalogue read from its JSON text; nothing (with the reason in `error`) when the text is
  // not a catalogue. Unknown fields are ignored; a field of the wrong type refuses the whole text.
  static std::optional<LocalizationSettings> Parse(const std::string& json, std::string& error);

  bool operator==(const LocalizationSettings&) const = default;
};

}  // namespace services::localization
