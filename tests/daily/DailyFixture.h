#pragma once

#include <gtest/gtest.h>

#include "daily/DateSource.h"
#include "platform/MemoryPrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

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
  void SetUp() override {
    storage::GameSettings::ResetInstance();
    storage::PlayerPrefAPI::UseStore(&store);
    DateSource::Install(&today);
  }
  void TearDown() override {
    DateSource::Install(nullptr);
    storage::PlayerPrefAPI::UseStore(nullptr);
    storage::GameSettings::ResetInstance();
  }

  storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

  platform::MemoryPrefStore store;
  FixedDate today{{2024, 6, 15}};
};

}  // namespace daily
