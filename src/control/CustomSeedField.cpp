/*
 * Turns the text of the deal-number field into a seed stored in the settings. SetCustomSeed parses
 * the text with ParseWholeNumber, clamps the result and writes back to the field only when the
 * number was out of range, so unreadable text stays as typed while 0 is stored.
 */
#include "control/CustomSeedField.h"

#include <cctype>
#include <limits>

#include "control/ITextInput.h"
#include "control/LevelManager.h"
#include "storage/GameSettings.h"

namespace control {
namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

CustomSeedField::CustomSeedField(storage::GameSettings& settings, ITextInput& textInput)
    : input(textInput), settings_(settings) {}

bool CustomSeedField::ParseWholeNumber(const std::string& text, long long& value) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // The index moves past a sign of either kind, but only '-' sets the flag.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  // Anything past the int range clamps the same way, so the sum saturates there.
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  long long magnitude = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    // Clamping at each digit keeps the next multiplication far inside long long, however many
    // digits follow.
    magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    ++i;
  }
  // A lone sign or blank text has no digits and fails, leaving value untouched.
  if (i == digitsStart) return false;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

void CustomSeedField::SetCustomSeed(const std::string& field) {
  long long value = 0;
  if (!ParseWholeNumber(field, value)) value = 0;
  if (value < 0) {
    value = 0;
    input.SetText("0");
  } else if (value > LevelManager::MAX_SEED) {
    value = LevelManager::MAX_SEED;
    input.SetText(std::to_string(LevelManager::MAX_SEED));
  }
  settings_.customSeed = static_cast<int>(value);
}

}  // namespace control
