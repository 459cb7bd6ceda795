#pragma once

#include "daily/MedalType.h"

namespace daily {

// One month of daily challenges as the calendar lists it.
struct CalendarMonthData {
  int year = -1;
  int month = -1;  // 1 to 12
  MedalType medal = MedalType::None;
  int earn = -1;   // completed days
  int total = -1;  // days of the month

  // The record a month without data is shown with.
  static CalendarMonthData NoData() { return {}; }

  bool operator==(const CalendarMonthData&) const = default;
};

}  // namespace daily
