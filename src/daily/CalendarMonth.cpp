#include "daily/CalendarMonth.h"

namespace daily {

CalendarMonth CalendarMonth::Plus(int months) const {
  const int index = Index() + months;
  // Floor division keeps the month in 1..12 for indexes below year 0 as well.
  const int year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  return {index - year * 12 + 1, year};
}

}  // namespace daily
