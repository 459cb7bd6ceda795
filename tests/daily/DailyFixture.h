/*
 * Gives the daily tests a shared setup in which storage and the current date are under the test's
 * control.
 */
#pragma once

#include <gtest/gtest.h>

#include "daily/DateSource.h"
#include "platform/MemoryPrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/FreshProcess.h"

namespace daily {

class FixedDate : public IDateSource {
 public:
  explicit FixedDate(CalendarDate date) : date_(date) {}
  CalendarDate Today() const override { return date_; }

 private:
  CalendarDate date_;
};

// An empty store, fresh settings and a fixed today.
class DailyFixture : public ::testing::Test {
 protected:
  DailyFixture() {
    storage::PlayerPrefAPI::UseStore(&store);
    DateSource::Install(&today);
  }

  storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

  // Declared first, so it is constructed before the store and the date, and destroyed after them.
  test_support::FreshProcess fresh;
  platform::MemoryPrefStore store;
  FixedDate today{{2024, 6, 15}};
};

}  // namespace daily
