#pragma once

#include "daily/DateSource.h"

namespace shell {
class TrustedClock;
}

namespace game {

// Today's date for the calendar, the statistics and the daily deal: the trusted clock's "now"
// turned into the player's local date.
class TrustedDateSource : public daily::IDateSource {
 public:
  explicit TrustedDateSource(const shell::TrustedClock& clock) : clock_(clock) {}
  daily::CalendarDate Today() const override;

 private:
  const shell::TrustedClock& clock_;
};

}  // namespace game
