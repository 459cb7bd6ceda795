#pragma once

#include <string>

namespace services::localization {

// One language of the catalogue. The code ("EN", "HI", ...) is what the preference store keeps.
struct LocalizedLanguage {
  std::string languageName;  // names the language's button
  bool isLanguageEnabled = true;
  std::string langaugeDisplayName;  // shown on the language button
  std::string languageCode;
  std::string languageFlag;  // not read
  std::string localizedTextFile;  // resource name of the string table; empty: none
  std::string SMTextFile;  // copied, not read
  bool disableBoldText = false;
  std::string fontAsset;  // font of the interface texts; empty: the default font
  std::string sourceFontFileName;
  int fontAtlasSize = 0;
  bool showFontSettings = false;

  bool HasSourceFont() const { return !sourceFontFileName.empty(); }
  bool operator==(const LocalizedLanguage&) const = default;
};

}  // namespace services::localization
