#pragma once

#include "daily/MedalType.h"

namespace daily {

// What the calendar shows for one month.
struct CalendarInfoData {
  MedalType medal = MedalType::None;
  int needToNext = 0;  // marks still missing for the next medal; 0 at the top level
  int earn = 0;
  int total = 0;

  bool operator==(const CalendarInfoData&) const = default;
};

}  // namespace daily
