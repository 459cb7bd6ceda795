/*
 * Gregorian day counts: DayOfYear adds up DaysInMonth, which asks IsLeapYear about February.
 */
#include "daily/CalendarDate.h"

namespace daily {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // An invalid month has 0 days, which keeps the table index within 0..11.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

int DayOfYear(const CalendarDate& date) {
  int day = date.day;
  for (int m = 1; m < date.month && m <= 12; ++m) day += DaysInMonth(m, date.year);
  return day;
}

}  // namespace daily
