#include "daily/CalendarGrid.h"

#include <chrono>

namespace daily {

int CalendarGrid::Weekday(const CalendarDate& date) {
  using namespace std::chrono;
  const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                           day{static_cast<unsigned>(date.day)}};
  return static_cast<int>(weekday{sys_days{ymd}}.iso_encoding()) - 1;
}

bool CalendarGrid::IsPlayable(const CalendarDate& day, const CalendarDate& start, const CalendarDate& today) {
  const int d = Order(day);
  if (d == Order(start) || d == Order(today)) return true;
  if (d > Order(start) && d < Order(today)) return true;
  // Months are compared with their years, so a later year's early month is not taken for a past one.
  return CalendarMonth::Of(day) < CalendarMonth::Of(today);
}

std::array<CalendarMonth, CalendarGrid::kCollectionMonths> CalendarGrid::CollectionMonths(CalendarMonth shown) {
  std::array<CalendarMonth, kCollectionMonths> months{};
  for (int i = 0; i < kCollectionMonths; ++i) months[static_cast<std::size_t>(i)] = shown.Plus(i - (kCollectionMonths - 1));
  return months;
}

}  // namespace daily
