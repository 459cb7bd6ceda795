#pragma once

#include <string>

namespace storage {
class GameSettings;
}

namespace control {

class ITextInput;

// The deal-number field of the numbered-deal window: keeps customSeed within 0 to 1000000.
class CustomSeedField {
 public:
  CustomSeedField(storage::GameSettings& settings, ITextInput& input);

  // Called whenever the field's text changes. A text that is not a whole number counts as 0;
  // a number out of range (however large) is clamped and the field shows the clamped value.
  void SetCustomSeed(const std::string& field);

  // The whole number the text holds, saturated to the int range; nothing when it holds none
  // (optional blanks around an optional sign and decimal digits).
  static bool ParseWholeNumber(const std::string& text, long long& value);

  ITextInput& input;

 private:
  storage::GameSettings& settings_;
};

}  // namespace control
