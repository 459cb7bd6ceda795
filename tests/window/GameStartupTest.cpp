/*
 * Runs the application's start-up and shutdown against a real folder on disk and checks what the
 * store and the settings singleton hold during and after each run. Run clears the process-wide
 * state, builds a GameStartup, loads the progress, hands the store to the callback and then shuts
 * down. Because the folder survives between calls, two Run calls in one case behave like quitting
 * the game and starting it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game/GameStartup.h"
#include "platform/PrefStore.h"
#include "platform/SqlitePrefStore.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using storage::PrefKeys::ContinueGame;
using storage::PrefKeys::GameSeed;

// Each case starts a fresh process on its own data folder, and can start it again.
class GameStartupTest : public ::testing::Test {
 protected:
  // The folder is named after the running case, so cases don't see each other's data, and it is
  // emptied first because files from an earlier execution would turn a first start into a later
  // one.
  void SetUp() override {
    const char* out = std::getenv("FREECELL_TEST_OUTPUT");
    folder = fs::path(out ? out : fs::temp_directory_path().string()) / "window-startup" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    FreshProcess();
  }
  void TearDown() override { FreshProcess(); }

  // Drops what lives in memory but leaves the folder alone, so whatever a following start knows
  // must have come from disk.
  void FreshProcess() {
    storage::GameSettings::ResetInstance();
    storage::PlayerPrefAPI::ResetProcessState();
    storage::AfterLoadingSteps::Clear();
  }

  // One run of the application's start-up and shutdown; `during` sees the started store.
  template <typename F>
  void Run(std::optional<int> deal, F during) {
    // Without this reset a value left in the singletons by the previous run could satisfy a check
    // even if it was never stored.
    FreshProcess();
    GameStartup startup({folder, deal, false});
    startup.LoadProgress();
    during(startup.Store());
    startup.Shutdown();
  }
  void Run(std::optional<int> deal) {
    Run(deal, [](platform::IPrefStore&) {});
  }

  fs::path folder;
};

TEST_F(GameStartupTest, AFirstStartCreatesTheStoreAndTheProgressKeys) {
  Run(std::nullopt, [](platform::IPrefStore& store) {
    EXPECT_TRUE(store.HasKey(storage::PrefKeys::Setting));
    EXPECT_TRUE(store.HasKey(storage::PrefKeys::Name));
    EXPECT_TRUE(store.HasKey(storage::PrefKeys::StartCallendarDate));
    EXPECT_EQ(&storage::PlayerPrefAPI::Store(), &store) << "the game writes through the started store";
  });
  EXPECT_TRUE(fs::exists(folder / platform::SqlitePrefStore::kFileName));
  EXPECT_NE(storage::GameSettings::instance().deviceUniqueIdentifier, "");
  // rfind with position 0 can match only at the very beginning, so this tests for a prefix. The
  // settings can still be read here because they are reset at the start of a run, not at its end.
  EXPECT_EQ(storage::GameSettings::instance().playerName.rfind("ID", 0), 0u);
}

TEST_F(GameStartupTest, ANumberedDealReplacesTheGameInProgress) {
  Run(std::nullopt, [](platform::IPrefStore& store) {
    store.SetInt(GameSeed, 1234);
    store.SetString(ContinueGame, "5+-105+-1*");
    store.SetInt(storage::PrefKeys::Move, 9);
    store.SetInt(storage::PrefKeys::Time, 70);
  });
  // The first run left seed 1234, 9 moves and a time of 70, so a key the numbered deal failed to
  // overwrite would show its old value here.
  Run(617, [](platform::IPrefStore& store) {
    EXPECT_EQ(store.GetInt(GameSeed), 617);
    EXPECT_EQ(store.GetString(ContinueGame), "");
    EXPECT_EQ(store.GetInt(storage::PrefKeys::Move), 0);
    EXPECT_EQ(store.GetInt(storage::PrefKeys::Time), 0);
    EXPECT_TRUE(storage::GameSettings::instance().isNumberedGame);
    EXPECT_EQ(storage::GameSettings::instance().customSeed, 617);
  });
}

TEST_F(GameStartupTest, WithoutADealTheNextStartFindsTheGameAsItWasLeft) {
  Run(617, [](platform::IPrefStore& store) { store.SetString(ContinueGame, "49+-203+-108*"); });
  Run(std::nullopt, [](platform::IPrefStore& store) {
    EXPECT_EQ(store.GetInt(GameSeed), 617);
    EXPECT_EQ(store.GetString(ContinueGame), "49+-203+-108*");
    // The seed and the board persist, but the numbered flag belongs to the run that was given the
    // deal.
    EXPECT_FALSE(storage::GameSettings::instance().isNumberedGame);
  });
}

TEST_F(GameStartupTest, ADealOnACalendarGameLeavesTheCalendar) {
  Run(std::nullopt, [](platform::IPrefStore&) {
    storage::GameSettings::instance().isCalendarGame = true;
    // The flag was changed in memory only, and the next Run discards that instance, so it has to
    // be written out for the second run to have a calendar game to leave.
    storage::PlayerPrefAPI::Set();
  });
  Run(617, [](platform::IPrefStore&) {});
  // A third run without a deal reads what the second one stored, not what it merely held in
  // memory.
  Run(std::nullopt, [](platform::IPrefStore&) { EXPECT_FALSE(storage::GameSettings::instance().isCalendarGame); });
}

TEST_F(GameStartupTest, TheStoreIsLetGoWhenTheApplicationEnds) {
  platform::IPrefStore* started = nullptr;
  Run(std::nullopt, [&](platform::IPrefStore& store) { started = &store; });
  // The startup object is already destroyed here, so the old pointer is compared but never
  // dereferenced.
  EXPECT_NE(&storage::PlayerPrefAPI::Store(), started);
}

TEST_F(GameStartupTest, TheMasterVolumeIsThePlayersOrFull) {
  FreshProcess();
  {
    // Run keeps its GameStartup to itself, so this case builds its own. The second check also
    // shows that the volume is read from the store at each call, not remembered from the first.
    GameStartup startup({folder, std::nullopt, false});
    EXPECT_FLOAT_EQ(startup.MasterVolume(), 1.0f);
    startup.Store().SetFloat(storage::PrefKeys::SoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(startup.MasterVolume(), 0.25f);
  }
}

TEST_F(GameStartupTest, AFolderThatCantBeMadeIsAnError) {
  // A regular file sits where a parent directory is needed, so creating "data" beneath it must
  // fail whatever the user's permissions are. The stream's own block closes the file before the
  // start-up tries.
  const fs::path file = folder.parent_path() / "a-file";
  fs::create_directories(folder.parent_path());
  { std::ofstream(file) << "x"; }
  EXPECT_THROW(GameStartup({file / "data", std::nullopt, false}), std::exception);
}

}  // namespace
}  // namespace app
