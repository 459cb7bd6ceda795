#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sqlite3.h>
#include <vector>

#include "daily/Nickname.h"
#include "game/GameStartup.h"
#include "platform/DataFolderLock.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/SqlitePrefStore.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "support/OutputPath.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using storage::PrefKeys::ContinueGame;
using storage::PrefKeys::GameSeed;

// Reads the whole file in binary mode, so its bytes can be compared unchanged.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each case starts a fresh process on its own data folder, and can start it again.
class GameStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test_support::FreshTestFolder("game-startup");
    // Removes the folder itself and not just its contents, so GameStartup has to create it.
    fs::remove_all(folder);
    FreshProcess();
  }
  void TearDown() override { FreshProcess(); }

  void FreshProcess() { platform::ResetProcessState(); }

  // One run of the application's start-up and shutdown; `during` sees the started store.
  template <typename F>
  void Run(std::optional<int> deal, F during) {
    // The reset comes first so that nothing in memory from the previous run can stand in for what
    // was stored. The startup object dies at the end of Run, so the store given to the callback
    // must not be used afterwards.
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
  const std::string& name = storage::GameSettings::instance().playerName;
  EXPECT_EQ(name.rfind("ID", 0), 0u);
  EXPECT_TRUE(daily::Nickname::IsAccepted(name)) << name << ": the editor could not save the default back";
}

TEST_F(GameStartupTest, ANumberedDealReplacesTheGameInProgress) {
  Run(std::nullopt, [](platform::IPrefStore& store) {
    // Leaves a game in progress with a seed, moves, a move count and a time, so that each reset
    // below has something to clear.
    store.SetInt(GameSeed, 1234);
    store.SetString(ContinueGame, "5+-105+-1*");
    store.SetInt(storage::PrefKeys::Move, 9);
    store.SetInt(storage::PrefKeys::Time, 70);
  });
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
  // The seed and the moves come back from the store, but the numbered flag doesn't: it is true
  // only in a start that was given a deal.
  Run(std::nullopt, [](platform::IPrefStore& store) {
    EXPECT_EQ(store.GetInt(GameSeed), 617);
    EXPECT_EQ(store.GetString(ContinueGame), "49+-203+-108*");
    EXPECT_FALSE(storage::GameSettings::instance().isNumberedGame);
  });
}

TEST_F(GameStartupTest, ADealOnACalendarGameLeavesTheCalendar) {
  Run(std::nullopt, [](platform::IPrefStore&) {
    storage::GameSettings::instance().isCalendarGame = true;
    storage::PlayerPrefAPI::Set();
  });
  Run(617, [](platform::IPrefStore&) {});
  // A third start, without a deal, shows that the flag was cleared in the store and not just in
  // the second run's memory.
  Run(std::nullopt, [](platform::IPrefStore&) { EXPECT_FALSE(storage::GameSettings::instance().isCalendarGame); });
}

TEST_F(GameStartupTest, TheStoreIsLetGoWhenTheApplicationEnds) {
  platform::IPrefStore* started = nullptr;
  Run(std::nullopt, [&](platform::IPrefStore& store) { started = &store; });
  // The pointer is only compared. The store it pointed to ended with Run, so it must not be
  // dereferenced.
  EXPECT_NE(&storage::PlayerPrefAPI::Store(), started);
}

TEST_F(GameStartupTest, TheMasterVolumeIsThePlayersOrFull) {
  FreshProcess();
  {
    GameStartup startup({folder, std::nullopt, false});
    // With no volume stored the answer is full volume; once the key is written, the same object
    // returns the new value without a restart.
    EXPECT_FLOAT_EQ(startup.MasterVolume(), 1.0f);
    startup.Store().SetFloat(storage::PrefKeys::SoundVolume, 0.25f);
    EXPECT_FLOAT_EQ(startup.MasterVolume(), 0.25f);
  }
}

TEST_F(GameStartupTest, AFolderThatCantBeMadeIsAnError) {
  // A plain file stands where a parent folder is needed, so the data folder below it can't be
  // created.
  const fs::path file = folder.parent_path() / "a-file";
  fs::create_directories(folder.parent_path());
  { std::ofstream(file) << "x"; }
  EXPECT_THROW(GameStartup({file / "data", std::nullopt, false}), std::exception);
}

// --- A data folder in a bad state never keeps the player out. ---

TEST_F(GameStartupTest, ADamagedStoreIsKeptAsideAndThePlayerToldOnce) {
  fs::create_directories(folder);
  { std::ofstream(folder / platform::SqlitePrefStore::kFileName) << std::string(5000, 'x'); }
  // The store file now holds 5000 letters and no SQLite header, so it can't be opened as a
  // database.
  GameStartup startup({folder, std::nullopt, false});
  startup.LoadProgress();
  ASSERT_TRUE(startup.StoreKeptAs().has_value());
  EXPECT_EQ(*startup.StoreKeptAs(), folder / "prefs.sqlite.corrupt");
  // The damaged file is kept byte for byte under the new name, while a working store takes its
  // place.
  EXPECT_EQ(ReadText(folder / "prefs.sqlite.corrupt"), std::string(5000, 'x'));
  ASSERT_EQ(startup.HeldNotices().size(), 1u);
  EXPECT_NE(startup.HeldNotices()[0].text.find("prefs.sqlite.corrupt"), std::string::npos);
  EXPECT_TRUE(startup.Store().HasKey(storage::PrefKeys::Setting));
  std::vector<GameStartup::Notice> shown;
  // Notices raised before a sink exists are held. Setting the sink delivers them and empties the
  // list, so the player isn't told twice.
  startup.SetNoticeSink([&](const GameStartup::Notice& notice) { shown.push_back(notice); });
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(startup.HeldNotices().empty());
}

TEST_F(GameStartupTest, ASecondProcessOnTheSameFolderIsRefused) {
  GameStartup first({folder, std::nullopt, false});
  // The first object is still alive and holds the folder, so constructing the second has to throw.
  EXPECT_THROW(GameStartup({folder, std::nullopt, false}), platform::DataFolderInUse);
}

TEST_F(GameStartupTest, TheFolderIsLetGoWhenTheGameEnds) {
  { GameStartup first({folder, std::nullopt, false}); }
  // The first object went out of scope without a call to Shutdown, so its destructor alone must
  // have released the folder.
  EXPECT_NO_THROW(GameStartup({folder, std::nullopt, false}));
}

// Another program holds the store's write lock for the whole start: the game still starts, tells
// the player once, and writes what it kept as soon as the lock goes.
TEST_F(GameStartupTest, AStoreThatRefusesWritesStillStartsAndWritesLater) {
  // Creates the store with seed 617, so that finding 5 at the end proves a later write.
  Run(617);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / platform::SqlitePrefStore::kFileName).c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and block
  // nothing yet.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  FreshProcess();
  GameStartup startup({folder, 5, false});
  startup.LoadProgress();
  // The new seed is already visible to the game, though the file can't take it while the lock is
  // held.
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameSeed(), 5);
  EXPECT_EQ(startup.HeldNotices().size(), 1u);
  // The lock goes before Shutdown, which is then able to write what was held back.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  startup.Shutdown();
  // Opens the file through a separate store object, so the value comes from disk and not from the
  // running game's memory.
  EXPECT_EQ(platform::SqlitePrefStore(folder / platform::SqlitePrefStore::kFileName).GetInt(GameSeed), 5);
}

TEST_F(GameStartupTest, TheDataFolderIsThePlayersAlone) {
  // With the mask cleared, the folder's permissions come from the code alone. Under a strict mask
  // the check could pass by luck.
  const mode_t old = umask(0);
  { GameStartup startup({folder / "new", std::nullopt, false}); }
  // The mask applies to the whole process, so it is put back for the tests that follow.
  umask(old);
  // Read, write and search for the owner, and nothing for group or others: mode 0700.
  EXPECT_EQ(fs::status(folder / "new").permissions(), fs::perms::owner_all);
}

}  // namespace
}  // namespace game
