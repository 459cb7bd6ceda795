#pragma once

#include <string>

#include "daily/CalendarMonth.h"
#include "daily/MedalType.h"

namespace daily {

// The calendar's own texts, built from the English month names.
class CalendarTexts {
 public:
  // "MARCH 2024".
  static std::string MonthTitle(CalendarMonth month);
  // "March 7"; a day past the month's end names its last day.
  static std::string DayCaption(CalendarMonth month, int day);
  // "OCT 2023".
  static std::string CollectionLabel(CalendarMonth month);
  // NONE, BRONZE, SILVER or GOLD.
  static std::string MedalName(MedalType medal);
  // earn + "/" + total.
  static std::string Progress(int earn, int total) { return std::to_string(earn) + "/" + std::to_string(total); }

  static std::string Upper(std::string text);
};

}  // namespace daily
