#pragma once

#include <string>

#include <gtest/gtest.h>

#include "control/LevelManager.h"
#include "control/StatsSettings.h"
#include "platform/MemoryPrefStore.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/FreshProcess.h"

namespace control {

class FixedExperiments : public storage::IExperimentValues {
 public:
  int GetExperimentValue(const std::string& name, int defaultValue) const override {
    if (name == "dailyChallenge") return dailyChallenge;
    if (name == "autoHint") return autoHint;
    return defaultValue;
  }
  int dailyChallenge = 0;
  int autoHint = 0;
};

// A fresh process: an empty store, fresh settings and statistics, built-in pools, fixed experiments.
// The reset runs in the constructor, before derived fixtures bind to the settings.
class ControlFixture : public ::testing::Test {
 protected:
  ControlFixture() {
    storage::PlayerPrefAPI::UseStore(&store);
    storage::ExperimentValues::Install(&experiments);
    stats.Load();
  }

  storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

  test_support::FreshProcess fresh;
  platform::MemoryPrefStore store;
  FixedExperiments experiments;
  StatsSettings stats;
};

}  // namespace control
