#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {
class DataFolderLock;
class IPrefStore;
class SqlitePrefStore;
}  // namespace platform

namespace game {

// What the game does before the main scene exists, in the order the game needs it: the data
// folder and its lock, the preference store (a damaged one kept aside for a fresh one), the
// device, the stored progress and the settings record (GameProgress), the master volume, and the
// deal asked for on the command line. The statistics load with the main scene. Shutdown makes
// everything written durable. The window and the command-line player both start this way.
class GameStartup {
 public:
  struct Config {
    std::filesystem::path dataFolder;
    std::optional<int> deal;  // a numbered deal replaces the game in progress
    bool phone = false;
  };
  // Something the player is told once, in a window of the main scene.
  struct Notice {
    std::string head;
    std::string text;
  };
  using NoticeSink = std::function<void(const Notice&)>;
  // What the player is told when a damaged store was kept aside under `keptAs`, and when the
  // store refuses a write.
  static Notice SavedDataNotice(const std::filesystem::path& keptAs);
  static Notice CantSaveNotice();

  // Takes the data folder and opens the store, and installs it for the whole game. Throws
  // platform::DataFolderInUse when another process has the folder, std::runtime_error when the
  // folder or a fresh store can't be used.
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
  // Where a damaged store was kept aside at this start, if it was.
  const std::optional<std::filesystem::path>& StoreKeptAs() const { return storeKeptAs_; }

  // Where notices go from now on (the ones held so far first); an empty sink holds them again.
  void SetNoticeSink(NoticeSink sink);
  const std::vector<Notice>& HeldNotices() const { return held_; }

 private:
  void StartOnDeal(int deal);
  void Tell(Notice notice);

  Config config_;
  std::unique_ptr<platform::DataFolderLock> lock_;
  std::unique_ptr<platform::SqlitePrefStore> store_;
  std::optional<std::filesystem::path> storeKeptAs_;
  platform::Device device_;
  NoticeSink sink_;
  std::vector<Notice> held_;
};

}  // namespace game
