#pragma once

#include "daily/CalendarDate.h"

namespace daily {

// Where the daily code learns today's date. The shell installs the trusted clock once it is up;
// until then (and in every run without one) the device's local date answers.
class IDateSource {
 public:
  virtual ~IDateSource() = default;
  virtual CalendarDate Today() const = 0;
};

class DateSource {
 public:
  // nullptr goes back to the device's clock.
  static void Install(const IDateSource* source);
  static CalendarDate Today();
  static CalendarDate DeviceToday();
};

}  // namespace daily
