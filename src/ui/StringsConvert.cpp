/*
 * Formats times by taking off whole hours first, then splitting the rest into minutes and seconds
 * padded by DoubleDigit.
 */
#include "ui/StringsConvert.h"

#include <cmath>

namespace ui {

std::string StringsConvert::ConvertToMinutesSeconds(int seconds) {
  std::string prefix;
  int s = seconds;
  if (s >= 3600) {
    const int h = static_cast<int>(std::floor(static_cast<double>(s) / 3600.0));
    prefix = std::to_string(h) + "h:";
    s -= h * 3600;
  }
  if (s < 60) return prefix + "00:" + DoubleDigit(s);
  // For 7384 the hours take 7200 and leave 184, so m is 3, 4 seconds remain and the text is
  // "2h:03:04".
  const int m = static_cast<int>(std::floor(static_cast<double>(s) / 60.0));
  return prefix + DoubleDigit(m) + ":" + DoubleDigit(s - 60 * m);
}

std::string StringsConvert::DoubleDigit(int n) {
  std::string text = std::to_string(n);
  if (text.size() == 1) text.insert(0, "0");
  return text;
}

std::string StringsConvert::ConcatPersent(int n) { return std::to_string(n) + "%"; }

}  // namespace ui
