#pragma once

#include <compare>

#include "daily/CalendarDate.h"

namespace daily {

// One month of the calendar, month 1 to 12, as the calendar pages through them.
struct CalendarMonth {
  int month = 1;
  int year = 0;

  static CalendarMonth Of(const CalendarDate& date) { return {date.month, date.year}; }

  // Months since year 0, so months compare and step across year ends.
  int Index() const { return year * 12 + (month - 1); }
  CalendarMonth Plus(int months) const;
  CalendarMonth Previous() const { return Plus(-1); }
  CalendarMonth Next() const { return Plus(1); }
  int Days() const { return DaysInMonth(month, year); }

  bool operator==(const CalendarMonth&) const = default;
  auto operator<=>(const CalendarMonth& other) const { return Index() <=> other.Index(); }
};

}  // namespace daily
