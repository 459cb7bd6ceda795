#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Device.h"

namespace platform {
class IPrefStore;
class SqlitePrefStore;
}  // namespace platform

namespace app {

// What the application does before the main scene exists, in the order the game needs it: the
// preference store in the data folder, the device, the stored progress and the settings record
// (GameProgress), the master volume, and the deal asked for on the command line. The statistics
// load with the main scene. Shutdown makes everything written durable.
class GameStartup {
 public:
  struct Config {
    std::filesystem::path dataFolder;
    std::optional<int> deal;  // a numbered deal replaces the game in progress
    bool phone = false;
  };

  // Opens the store and installs it for the whole game. Throws std::runtime_error when the data
  // folder or the database can't be used.
  explicit GameStartup(Config config);
  ~GameStartup();
  GameStartup(const GameStartup&) = delete;
  GameStartup& operator=(const GameStartup&) = delete;

  // Fills the settings model from the store and creates what a first start lacks.
  void LoadProgress();
  // The master volume the player last had ("SoundVolume", 1 when never set).
  float MasterVolume() const;

  // Flushes the store; the next start finds everything this run wrote.
  void Shutdown();

  platform::IPrefStore& Store();
  platform::Device& GetDevice() { return device_; }
  const std::filesystem::path& DataFolder() const { return config_.dataFolder; }

 private:
  void StartOnDeal(int deal);

  Config config_;
  std::unique_ptr<platform::SqlitePrefStore> store_;
  platform::Device device_;
};

}  // namespace app
