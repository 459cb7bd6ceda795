#pragma once

#include <gtest/gtest.h>

#include "platform/MemoryPrefStore.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/AssetFiles.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace storage {

// A fresh process: an empty memory store, no settings loaded yet, nothing waiting for loading.
class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    Fresh();
    PlayerPrefAPI::UseStore(nullptr);
  }

  void Fresh() {
    GameSettings::SetIpad(true);
    AssetFiles::SetRoot({});
    GameSettings::ResetInstance();
    ImageSettings::ResetInstance();
    PlayerPrefAPI::ResetProcessState();
    PlayerPrefAPI::UseStore(&store);
    AfterLoadingSteps::Clear();
    ExperimentValues::Install(nullptr);
  }

  // A restart of the process over the same store.
  void Restart() {
    GameSettings::ResetInstance();
    ImageSettings::ResetInstance();
    PlayerPrefAPI::ResetProcessState();
    AfterLoadingSteps::Clear();
  }

  GameSettings& Settings() { return GameSettings::instance(); }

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
