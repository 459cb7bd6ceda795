// Data folders a hostile tester prepared: every file the game keeps there replaced by a FIFO, a
// device, a link (to /dev/zero, or out of the folder), a folder or a file past any bound. Each
// reader is the game's own, run in a process of its own that must end: what it found is moved
// aside under the file's usual name for a damaged copy, nothing outside the folder is touched, and
// what the game writes anew is a regular file for the player alone, whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/DataFile.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"
#include "platform/FileLock.h"
#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"
#include "services/analytics/EventLog.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/ReminderStore.h"
#include "shell/RemoteConfigService.h"
#include "support/HostileEntry.h"
#include "support/TempFolder.h"
#include "table/DailyChallengeSave.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using test_support::Hostile;

// Past every bound the game reads within (the largest is the store's).
constexpr std::uintmax_t kOversized = std::uintmax_t{512} << 20;

struct DataFileCase {
  const char* file;
  // What the game does with the file; 0 when it went on.
  std::function<int(const fs::path& folder)> use;
  // Where the hostile entry is found afterwards; for a file past the bound, where the game puts
  // it (nothing: it stays, as a file the game only appends to or locks).
  std::string setAside;
  std::string oversizedSetAside;
};

int Status(bool wentOn) { return wentOn ? 0 : 1; }

// The store and each of its journals: a hostile one sets the store aside with it.
int UseStore(const fs::path& folder) {
  auto opened = platform::SqlitePrefStore::OpenOrSetAside(folder / "prefs.sqlite");
  opened.store->SetInt("GameSeed", 617);
  return Status(opened.keptAs && opened.store->GetInt("GameSeed") == 617);
}

const DataFileCase kFiles[] = {
    {"device_id",
     [](const fs::path& folder) {
       const std::string id = platform::Device(folder).UniqueIdentifier();
       return Status(id.size() == 36 && platform::testing::ReadFile(folder / "device_id") == id + "\n");
     },
     "device_id.corrupt", "device_id.corrupt"},
    {"freecell.log",
     [](const fs::path& folder) {
       const bool opened = platform::Log::OpenFile((folder / "freecell.log").string());
       platform::Log::Warning("Test", "a line after the start");
       platform::Log::OpenFile("");
       return Status(opened);
     },
     "freecell.log.corrupt", ""},
    {"analytics.jsonl",
     [](const fs::path& folder) {
       services::analytics::EventLog log(folder / "analytics.jsonl");
       return Status(log.Append("View", nlohmann::ordered_json::object()));
     },
     "analytics.jsonl.corrupt", "analytics.jsonl.1"},
    {"daily_challenges.json",
     [](const fs::path& folder) {
       const auto save = table::DailyChallengeSave::InFolder(folder);
       save.GameOf(11982);
       save.Set(11982, "5+18+27*", std::nullopt);
       return Status(save.GameOf(11982).moves == "5+18+27*");
     },
     "daily_challenges.json.corrupt", "daily_challenges.json.corrupt"},
    {"notifications.json",
     [](const fs::path& folder) {
       services::notifications::ReminderStore store(folder);
       store.Update([](services::notifications::ReminderSchedule& schedule) { schedule.TakeId(); });
       return Status(fs::is_regular_file(folder / "notifications.json"));
     },
     "notifications.json.bad-1", "notifications.json.bad-1"},
    {"notifications.lock",
     [](const fs::path& folder) {
       services::notifications::ReminderStore store(folder);
       store.Update([](services::notifications::ReminderSchedule& schedule) { schedule.TakeId(); });
       return Status(fs::is_regular_file(folder / "notifications.json"));
     },
     "notifications.lock.corrupt", ""},
    {"notifications.running",
     [](const fs::path& folder) {
       return Status(platform::FileLock::Take(folder / services::notifications::DesktopNotificationsPlatform::kRunningLockName)
                         .has_value());
     },
     "notifications.running.corrupt", ""},
    {"remote_config.json",
     [](const fs::path& folder) {
       shell::RemoteConfigService service({"", folder / "remote_config.json"});
       return Status(service.GetValue("showAdsLevel").IsEmpty());
     },
     "remote_config.json.bad", "remote_config.json.bad"},
    {"prefs.sqlite",
     UseStore,
     "prefs.sqlite.corrupt", "prefs.sqlite.corrupt"},
    {"prefs.sqlite-wal",
     UseStore,
     "prefs.sqlite.corrupt-wal", "prefs.sqlite.corrupt-wal"},
    {"prefs.sqlite-shm",
     UseStore,
     "prefs.sqlite.corrupt-shm", "prefs.sqlite.corrupt-shm"},
    {"lock",
     [](const fs::path& folder) {
       const platform::DataFolderLock lock(folder);
       return 0;
     },
     "lock.corrupt", ""},
};

bool Exists(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

TEST(HostileFolderTest, EveryFileOfTheDataFolderIsUsedOnlyWhenItIsARegularFileWithinItsBound) {
  for (const DataFileCase& file : kFiles) {
    for (const auto& [kind, kindName] : test_support::kHostileKinds) {
      SCOPED_TRACE(std::string(file.file) + " as " + kindName);
      platform::testing::TempFolder root;
      const fs::path folder = root / "data";
      const fs::path outside = root / "elsewhere" / "target";
      fs::create_directories(folder);
      if (!test_support::PlantHostile(kind, folder / file.file, outside, kOversized)) {
        GTEST_LOG_(INFO) << "can't make " << kindName << " on this machine; case skipped";
        continue;
      }
      const int status = test_support::ExitStatusWithin(std::chrono::seconds(20), [&] {
        umask(0);
        try {
          return file.use(folder);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "%s\n", e.what());
          return 2;
        }
      });
      EXPECT_EQ(status, 0) << "-1: killed at the time limit; -3: killed for its size; 1: the game did not go on; 2: it threw";

      const std::string aside = kind == Hostile::Oversized ? file.oversizedSetAside : file.setAside;
      if (!aside.empty()) {
        EXPECT_TRUE(Exists(folder / aside)) << "not kept as " << aside;
        if (kind == Hostile::Fifo) {
          EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / aside)));
        }
        if (kind == Hostile::LinkOutside || kind == Hostile::DanglingLink) {
          EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / aside)));
        }
      }
      if (kind == Hostile::LinkOutside) {
        EXPECT_EQ(platform::testing::ReadFile(outside), "outside");
      }
      if (kind == Hostile::DanglingLink) {
        EXPECT_FALSE(Exists(outside)) << "made a file out of the folder";
      }
      // What is in the file's place now is the game's own.
      if (const auto status = fs::symlink_status(folder / file.file); fs::exists(status) && kind != Hostile::Oversized) {
        EXPECT_TRUE(fs::is_regular_file(status));
        EXPECT_EQ(status.permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
      }
    }
  }
}

}  // namespace
}  // namespace e2e
