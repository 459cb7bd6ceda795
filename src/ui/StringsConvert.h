#pragma once

#include <string>

namespace ui {

// Texts of times and percentages shared by the HUD and the windows.
class StringsConvert {
 public:
  // "mm:ss", with "h:" in front from one hour on: 75 -> "01:15", 3725 -> "1h:02:05".
  static std::string ConvertToMinutesSeconds(int seconds);
  // Two digits at least: 7 -> "07", 12 -> "12".
  static std::string DoubleDigit(int n);
  // 45 -> "45%".
  static std::string ConcatPersent(int n);
};

}  // namespace ui
