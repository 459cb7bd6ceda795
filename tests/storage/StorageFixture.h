#pragma once

#include <gtest/gtest.h>

#include "platform/MemoryPrefStore.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/AssetFiles.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/FreshProcess.h"

namespace storage {

// A fresh process: an empty memory store, no settings loaded yet, nothing waiting for loading.
class StorageFixture : public ::testing::Test {
 protected:
  StorageFixture() { PlayerPrefAPI::UseStore(&store); }

  // A restart of the process over the same store.
  void Restart() {
    platform::ResetProcessState();
    PlayerPrefAPI::UseStore(&store);
  }

  GameSettings& Settings() { return GameSettings::instance(); }

  test_support::FreshProcess fresh;
  platform::MemoryPrefStore store;
};

class FixedExperiment : public IExperimentValues {
 public:
  explicit FixedExperiment(int value) : value_(value) {}
  int GetExperimentValue(const std::string&, int) const override { return value_; }

 private:
  int value_;
};

}  // namespace storage
