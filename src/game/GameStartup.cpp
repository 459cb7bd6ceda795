/*
 * Prepares the saved data before the game runs: it locks the data folder, opens the preference
 * store, and makes that store the process-wide one for PlayerPrefAPI until the destructor
 * withdraws it. LoadProgress then loads the stored progress and can put a requested deal in place
 * of the game in progress. Problems with the store become notices, which wait in a list until a
 * sink is set.
 */
#include "game/GameStartup.h"

#include <chrono>

#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefStore.h"
#include "platform/TextFormat.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "ui/windows/WindowTexts.h"

namespace game {
namespace {
constexpr const char* kTag = "App";
}

// The comma expression makes sure of the folder before the lock is taken in it.
GameStartup::GameStartup(Config config)
    : config_(std::move(config)),
      lock_((platform::DataFolder(config_.dataFolder).Ensure(), std::make_unique<platform::DataFolderLock>(config_.dataFolder))),
      device_(config_.dataFolder) {
  auto opened = platform::SqlitePrefStore::OpenOrSetAside(config_.dataFolder / platform::SqlitePrefStore::kFileName);
  store_ = std::move(opened.store);
  storeKeptAs_ = opened.keptAs;
  // No sink can be set yet, so this notice waits in held_ for SetNoticeSink.
  if (storeKeptAs_) Tell(SavedDataNotice(*storeKeptAs_));
  store_->onWriteFailure = [this](const std::string& reason) {
    platform::Log::Error(kTag, "progress can't be saved: " + reason);
    Tell(CantSaveNotice());
  };
  storage::PlayerPrefAPI::UseStore(store_.get());
  device_.SetPhone(config_.phone);
  // Before any settings are read: the orientation rule on load depends on it.
  storage::GameSettings::SetIpad(!config_.phone);
}

// In English, as the dialog's texts follow them into the player's language.
GameStartup::Notice GameStartup::SavedDataNotice(const std::filesystem::path& keptAs) {
  using namespace ui::window_texts;
  return {kSavedDataTitle.text, platform::FormatPlaceholders(kSavedDataText.text, {keptAs.filename().string()})};
}

GameStartup::Notice GameStartup::CantSaveNotice() {
  using namespace ui::window_texts;
  return {kCantSaveTitle.text, kCantSaveText.text};
}

void GameStartup::Tell(Notice notice) {
  if (sink_) {
    sink_(notice);
  } else {
    held_.push_back(std::move(notice));
  }
}

void GameStartup::SetNoticeSink(NoticeSink sink) {
  sink_ = std::move(sink);
  // An empty sink delivers nothing: held notices stay, and later ones are held again.
  if (!sink_) return;
  std::vector<Notice> held;
  // Taken out before delivery, so two held notices are passed once each, in the order they arose,
  // even if the sink calls SetNoticeSink again.
  held.swap(held_);
  for (const Notice& notice : held) sink_(notice);
}

GameStartup::~GameStartup() {
  // The handler captures this object, so it is removed before the members go.
  if (store_) store_->onWriteFailure = nullptr;
  // Nothing may reach a closed database through the shared access point.
  if (&storage::PlayerPrefAPI::Store() == store_.get()) storage::PlayerPrefAPI::UseStore(nullptr);
}

platform::IPrefStore& GameStartup::Store() { return *store_; }

void GameStartup::LoadProgress() {
  platform::Random::Shared().Seed(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  storage::GameProgress(device_.UniqueIdentifier()).InitAll();
  // Must follow InitAll, so that the requested deal replaces what was loaded.
  if (config_.deal) StartOnDeal(*config_.deal);
  platform::Log::Info(kTag, "progress loaded; deal in progress " +
                                std::to_string(storage::PlayerPrefAPI::GetGameSeed()) + ", " +
                                std::to_string(storage::PlayerPrefAPI::LoadMove()) + " moves");
}

// The deal becomes the game in progress, with no moves yet: the main scene then deals it as it
// would resume any stored game.
void GameStartup::StartOnDeal(int deal) {
  auto& settings = storage::GameSettings::instance();
  // For deal 617 both customSeed and the saved game get 617, flagged as numbered rather than
  // calendar.
  settings.isCalendarGame = false;
  settings.isNumberedGame = true;
  settings.customSeed = deal;
  storage::PlayerPrefAPI::Set();
  storage::PlayerPrefAPI::SaveFreshGame(deal);
  storage::PlayerPrefAPI::SaveCurrentGameRestarted(0);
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

}  // namespace game
