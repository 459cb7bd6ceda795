/*
 * Opens the preference store, makes it the shared one, and brings the stored progress into memory.
 * LoadProgress needs the store the constructor installed, and Shutdown flushes what was written
 * since. The destructor withdraws the store from shared access before the database closes.
 */
#include "app/game/GameStartup.h"

#include <chrono>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefStore.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace app {
namespace {
constexpr const char* kTag = "App";
}

// device_ reads the folder from config_, not from the moved-from parameter; this works because
// config_ is declared first and so initialised first. The folder is created before the database is
// opened in it.
GameStartup::GameStartup(Config config) : config_(std::move(config)), device_(config_.dataFolder) {
  std::filesystem::create_directories(config_.dataFolder);
  store_ = std::make_unique<platform::SqlitePrefStore>(config_.dataFolder / platform::SqlitePrefStore::kFileName);
  storage::PlayerPrefAPI::UseStore(store_.get());
  device_.SetPhone(config_.phone);
}

GameStartup::~GameStartup() {
  // Nothing may reach a closed database through the shared access point.
  if (&storage::PlayerPrefAPI::Store() == store_.get()) storage::PlayerPrefAPI::UseStore(nullptr);
}

platform::IPrefStore& GameStartup::Store() { return *store_; }

void GameStartup::LoadProgress() {
  platform::Random::Shared().Seed(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  storage::GameProgress(device_.UniqueIdentifier()).InitAll();
  // Comes after InitAll, so that the requested deal replaces the loaded game rather than being
  // overwritten by it.
  if (config_.deal) StartOnDeal(*config_.deal);
  platform::Log::Info(kTag, "progress loaded; deal in progress " +
                                std::to_string(storage::PlayerPrefAPI::GetGameSeed()) + ", " +
                                std::to_string(storage::PlayerPrefAPI::LoadMove()) + " moves");
}

// The deal becomes the game in progress, with no moves yet: the main scene then deals it as it
// would resume any stored game.
void GameStartup::StartOnDeal(int deal) {
  auto& settings = storage::GameSettings::instance();
  settings.isCalendarGame = false;
  settings.isNumberedGame = true;
  settings.customSeed = deal;
  storage::PlayerPrefAPI::Set();
  storage::PlayerPrefAPI::SaveGameSeed(deal);
  // The resume data and counters belong to the previous game. With --deal 617 the store ends up
  // with seed 617, no resume data and zero moves, time and restarts.
  storage::PlayerPrefAPI::SaveDataResume("");
  storage::PlayerPrefAPI::SaveMove(0);
  storage::PlayerPrefAPI::SaveTimer(0);
  storage::PlayerPrefAPI::SaveCurrentGameRestarted(0);
  // Flushed at once, so the switch to the new deal doesn't wait for Shutdown.
  store_->Flush();
  platform::Log::Info(kTag, "starting on deal " + std::to_string(deal));
}

float GameStartup::MasterVolume() const {
  return store_->GetFloat(storage::PrefKeys::SoundVolume, storage::PrefKeys::SoundVolumeDefault);
}

void GameStartup::Shutdown() {
  store_->Flush();
  platform::Log::Info(kTag, "store flushed");
}

}  // namespace app
