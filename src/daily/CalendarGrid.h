#pragma once

#include <array>

#include "daily/CalendarDate.h"
#include "daily/CalendarMonth.h"

namespace daily {

// The rules of the month grid: where the 1st sits, which days can be played and how far the
// arrows page. The grid has six rows of seven days, Monday first.
class CalendarGrid {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kCollectionMonths = 6;

  // 0 for Monday to 6 for Sunday.
  static int Weekday(const CalendarDate& date);
  // The cell of the 1st of the month.
  static int CellBaseShift(CalendarMonth month) { return Weekday({month.year, month.month, 1}); }

  // The start date itself, the days after it before today, today, and every day of a month
  // before today's month. Days after today never are.
  static bool IsPlayable(const CalendarDate& day, const CalendarDate& start, const CalendarDate& today);

  // The previous arrow stops at the start month, the next arrow at today's month.
  static bool HasPreviousMonth(CalendarMonth shown, const CalendarDate& start) {
    return shown > CalendarMonth::Of(start);
  }
  static bool HasNextMonth(CalendarMonth shown, const CalendarDate& today) { return shown < CalendarMonth::Of(today); }

  // The six months of the medal collection, oldest first, ending with the shown one.
  static std::array<CalendarMonth, kCollectionMonths> CollectionMonths(CalendarMonth shown);

  // Days compared as calendar dates.
  static int Order(const CalendarDate& date) { return (date.year * 12 + date.month) * 32 + date.day; }
};

}  // namespace daily
