#pragma once

namespace daily {

// A day of the Gregorian calendar; month 1 to 12, day 1 to 31.
struct CalendarDate {
  int year = 0;
  int month = 1;
  int day = 1;

  bool operator==(const CalendarDate&) const = default;
};

int DaysInMonth(int month, int year);
bool IsLeapYear(int year);
// 1 for 1 January, up to 366.
int DayOfYear(const CalendarDate& date);

}  // namespace daily
