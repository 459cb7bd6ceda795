/*
 * These tests run the game's notifications through real files and a private D-Bus session, with
 * the server and systemctl replaced by recorders and the time held in a variable. A start goes
 * through the manager to the desktop platform, which writes the schedule and the timer units; the
 * tests then compare the schedule on disk, the installed units and the calls the server received.
 * Time moves when a test changes the clock variable, and a frame must follow before the game acts
 * on it. Some tests build the platform directly or call its stored-reminder entry point, sharing
 * the same folders and bus.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/FileLock.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Random.h"
#include "support/TempFolder.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"
#include "services/notifications/RecordingSystemctl.h"
#include "services/notifications/ReminderStore.h"

namespace services::notifications {
namespace {

using platform::LogCapture;
using platform::testing::ReadFile;
using platform::testing::TempFolder;
using platform::testing::WriteFile;
using testing::PrivateSessionBus;
using testing::RecordingNotificationServer;
using testing::RecordingSystemctl;

// Nine tips, matching the nine reminders the tests expect after a start. The unit files are also
// searched for each of these strings.
const std::vector<std::string> kTips = {"Start with the Aces!", "Use the free cells to your advantage!",
                                        "Free the column first!", "You can undo a move!", "Be Patient!",
                                        "Make safe moves first!", "You are the solitaire king!",
                                        " Clear out tableau columns if possible", "Have a great day!"};
constexpr const char* kBinary = "/opt/freecell/bin/freecell";

// The game's notifications over a private session bus with a recording server, units in a
// temporary config folder and systemctl recorded; the clock is the test's (local = UTC + 1 h).
class DesktopPlatformTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The address is empty when dbus-daemon
  // could not start or printed nothing, and the server needs it to connect.
  void SetUp() override {
    ASSERT_FALSE(bus.Address().empty());
    server.emplace(bus.Address());
  }

  // Built afresh on each call, so it picks up a folder the test has changed. Platforms made from
  // it share the data folder, config folder, bus and systemctl recorder, which is how a second
  // start finds what the first one left.
  DesktopNotificationsPlatform::Config PlatformConfig() {
    DesktopNotificationsPlatform::Config config;
    config.dataFolder = folder;
    config.configHome = configHome.Path();
    // The reminder's id is not part of this list; it appears as one more word at the end of the
    // unit's ExecStart line.
    config.showCommand = {kBinary, "--data-dir", folder.string(), "--show-notification"};
    config.busAddress = bus.Address();
    config.systemctl = &systemctl;
    config.clock = Clock();
    config.appName = "FreeCell";
    config.applicationId = "com.veko.freecell";
    return config;
  }
  // The first function reads the fixture's time at each call, so moving it forward also moves time
  // for managers already built. The second adds one hour: 08:00 UTC becomes 09:00 local. Both are
  // tied to the fixture, which must outlive whatever holds the clock.
  NotificationClock Clock() {
    return {[this] { return now; }, [](UtcSeconds t) { return LocalSeconds{t.time_since_epoch() + std::chrono::hours(1)}; }};
  }
  LocalSeconds LocalNow() { return Clock().LocalNow(); }

  // The game's start: the manager with the desktop platform, the reminder channel, dismissing
  // what is on screen, and one frame.
  std::unique_ptr<NotificationsManager> StartGame() {
    NotificationsManager::Config config;
    config.createPlatform = [this] { return std::make_unique<DesktopNotificationsPlatform>(PlatformConfig()); };
    config.store = &store;
    config.clock = Clock();
    // One generator serves every start in a test, so a second start continues its sequence instead
    // of repeating the first one's draws.
    config.random = &random;
    config.tips = kTips;
    config.productName = "FreeCell";
    auto manager = std::make_unique<NotificationsManager>(config);
    manager->Initialize();
    manager->RegisterChannel({GameNotificationChannel("Reminder Notification", "Reminder Notification",
                                                      "Reminder Notification")});
    manager->DismissAllNotifications();
    Frame(*manager);
    return manager;
  }
  // One frame, then the wait for the timer work it started, so the test can look at the files.
  static void Frame(NotificationsManager& manager) {
    manager.Update();
    // The cast gives null for a null platform or one of another type, and the wait is then
    // skipped.
    if (auto* desktop = dynamic_cast<DesktopNotificationsPlatform*>(manager.Platform())) desktop->FinishTimerWork();
  }

  std::filesystem::path UnitFolder() const { return configHome.Path() / "systemd" / "user"; }
  // Reads the ids from the installed units, not from the schedule, so comparing the result with
  // PendingIds checks two separate records. The prefix depends on the application id and the data
  // folder, which keeps unrelated units out of the count.
  std::set<int> TimerIds() {
    return ReminderTimers({UnitFolder(), ReminderTimers::UnitPrefixFor("com.veko.freecell", folder), {}}, systemctl)
        .InstalledIds();
  }
  std::string TimerFile(int id, const char* suffix) {
    return (UnitFolder() / (ReminderTimers::UnitPrefixFor("com.veko.freecell", folder) + std::to_string(id) + suffix))
        .string();
  }
  // Reads the file again on each call, so the result shows what was saved, not what a running
  // platform holds in memory.
  ReminderSchedule Schedule() { return ReminderStore(folder).Read(); }
  // Entries that are no longer pending are left out, so this can be smaller than the schedule. The
  // set is ordered, so its first element is the lowest id.
  std::set<int> PendingIds() {
    std::set<int> ids;
    for (const auto& e : Schedule().entries) {
      if (e.Pending()) ids.insert(e.id);
    }
    return ids;
  }
  // Frames until the condition holds; the server's signals arrive on its own thread.
  template <typename Condition>
  bool UpdateUntil(NotificationsManager& manager, Condition condition) {
    // The deadline uses real time, because the test's own clock stands still while the loop waits.
    // The condition is tested before the first update, so one that already holds costs no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      manager.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // The order of these members matters. The folder path below is initialised from this one, and
  // destruction runs in reverse, so the server goes before the bus it is connected to.
  TempFolder data;
  // The game's data folder: data itself unless a test names another inside it.
  std::filesystem::path folder = data.Path();
  TempFolder configHome;
  PrivateSessionBus bus;
  // Optional because it is created only once SetUp has checked the bus address, and because a test
  // can reset it to leave the bus without a notification server.
  std::optional<RecordingNotificationServer> server;
  RecordingSystemctl systemctl;
  platform::MemoryPrefStore store;
  platform::Random random{11};
  // 25 December 2026, 08:00 UTC, which is 09:00 on the test's local clock. Nine daily reminders
  // from here run to 3 January 2027, so they cross a month and a year.
  UtcSeconds now{std::chrono::sys_days{std::chrono::year{2026} / 12 / 25}.time_since_epoch() + std::chrono::hours(8)};
};

TEST_F(DesktopPlatformTest, StartingTwiceOnOneDayLeavesNineRemindersCountedFromTheSecondStart) {
  // Destroying the manager at once stands for closing the game; the schedule and the units stay on
  // disk for the next start.
  StartGame().reset();
  const std::set<int> first = PendingIds();
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(TimerIds(), first);

  now += std::chrono::hours(5);
  // Forgets the first start's commands, so the disable count below covers the second start alone.
  systemctl.commands.clear();
  StartGame().reset();
  const ReminderSchedule schedule = Schedule();
  ASSERT_EQ(schedule.entries.size(), 9u);
  std::set<LocalSeconds> deliveries;
  for (const auto& e : schedule.entries) {
    EXPECT_TRUE(e.Pending());
    EXPECT_FALSE(first.contains(e.id)) << "an old reminder survived";
    deliveries.insert(e.delivery);
  }
  // The second start is at 14:00 local time, so the first delivery is 26 December at 14:00. A
  // reminder left from the first start would be due at 09:00 that day and would come first in the
  // set.
  EXPECT_EQ(*deliveries.begin(), LocalNow() + std::chrono::days(1));
  EXPECT_EQ(*deliveries.rbegin(), LocalNow() + std::chrono::days(9));
  EXPECT_EQ(TimerIds(), PendingIds()) << "a timer for each entry and an entry for each timer";
  // The old timers were stopped before their files went.
  const auto disabled = systemctl.Verb("disable");
  ASSERT_EQ(disabled.size(), 1u);
  // One command covers all the old timers: nine of its words are for the nine units of the first
  // start, so the total is eleven.
  EXPECT_EQ(disabled[0].size(), 2u + 9u);
}

TEST_F(DesktopPlatformTest, TimersCarryOnlyTheBinaryAndTheIdNeverTheText) {
  StartGame().reset();
  const ReminderSchedule schedule = Schedule();
  ASSERT_FALSE(schedule.entries.empty());
  const ScheduledReminder& entry = schedule.entries[0];
  const std::string service = ReadFile(TimerFile(entry.id, ".service"));
  // Each word is quoted separately and the id comes last, so a folder path containing spaces would
  // remain one argument.
  const std::string expected = "ExecStart=\"" + std::string(kBinary) + "\" \"--data-dir\" \"" + data.Path().string() +
                               "\" \"--show-notification\" \"" + std::to_string(entry.id) + "\"\n";
  EXPECT_NE(service.find(expected), std::string::npos) << service;
  const std::string timer = ReadFile(TimerFile(entry.id, ".timer"));
  EXPECT_NE(timer.find("OnCalendar=" + FormatLocalTime(entry.delivery) + "\n"), std::string::npos) << timer;
  for (const auto& tip : kTips) {
    EXPECT_EQ(service.find(tip), std::string::npos);
    EXPECT_EQ(timer.find(tip), std::string::npos);
  }
}

// The words of a unit's ExecStart= line as systemd reads them: quoted, with C escapes and
// doubled specifier and variable signs.
std::vector<std::string> ExecWords(const std::string& unit) {
  // The leading newline makes the key match only at the start of a line, not inside another value.
  const std::string key = "\nExecStart=";
  const std::size_t start = unit.find(key);
  if (start == std::string::npos) return {};
  // Takes the text between the key and the next newline. If no newline follows, the length becomes
  // very large and substr stops at the end of the text.
  const std::string line = unit.substr(start + key.size(), unit.find('\n', start + key.size()) - start - key.size());
  std::vector<std::string> words;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    std::string word;
    // Leaves the index on the closing quote, and the outer loop then steps past it. Without that,
    // the closing quote would be read as the start of another word.
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      // Looking one character ahead is defined even at the last character, since a string's
      // element at its size is the null character.
      if (line[i] == '\\' && line[i + 1] == 'x') {
        word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        // Together with the loop's own step this passes the four characters of an escape: for
        // \xff, the digits "ff" give 255, which is stored as a single byte.
        i += 3;
      } else if (line[i] == '\\' || ((line[i] == '%' || line[i] == '$') && line[i + 1] == line[i])) {
        // Keeps the second character of the pair, so %% gives one % and an escaped quote gives a
        // quote that does not end the word.
        word += line[++i];
      } else {
        word += line[i];
      }
    }
    words.push_back(word);
  }
  return words;
}

// The JSON library's dump throws on a string that is not valid UTF-8, so serialising the text
// serves as the check.
bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// A data folder's path may be any bytes; systemd loads only UTF-8 unit files ("String is not
// UTF-8 clean"), so the path goes into them escaped and still names the folder.
TEST_F(DesktopPlatformTest, AFolderPathThatIsNotUtf8GetsTimersSystemdLoads) {
  // Set before the start because PlatformConfig reads it then. The bytes ff and fe can't occur in
  // UTF-8, while c3 a9 is a valid é. The hyphen also ends the fe escape in this literal; the c
  // after it would otherwise count as another hex digit.
  folder = data / "saves-\xff\xfe-caf\xc3\xa9";
  std::filesystem::create_directories(folder);
  ASSERT_FALSE(IsUtf8(folder.string()));
  StartGame().reset();
  ASSERT_EQ(PendingIds().size(), 9u);
  ASSERT_EQ(TimerIds(), PendingIds());
  for (const int id : PendingIds()) {
    const std::string service = ReadFile(TimerFile(id, ".service"));
    EXPECT_TRUE(IsUtf8(service)) << service;
    EXPECT_NE(service.find("\\xff\\xfe-caf\xc3\xa9"), std::string::npos) << "only the bytes that are not UTF-8 are escaped";
    // Undoing the quoting must give back the raw bytes of the path, or the started process would
    // look in a different folder.
    EXPECT_EQ(ExecWords(service), (std::vector<std::string>{kBinary, "--data-dir", folder.string(), "--show-notification",
                                                            std::to_string(id)}));
  }
  // Where systemd's own checker is installed, it reads the unit as the manager would (offline:
  // it talks to no service manager).
  const std::filesystem::path analyze = "/usr/bin/systemd-analyze";
  if (!std::filesystem::exists(analyze)) return;
  const std::string report = (configHome / "verify.txt").string();
  // Both output streams go to the report and the exit status is ignored, so the checker's other
  // complaints do not fail the test; only one that mentions UTF-8 does.
  const std::string command = analyze.string() + " verify --man=no '" + TimerFile(*PendingIds().begin(), ".service") +
                              "' >'" + report + "' 2>&1";
  (void)std::system(command.c_str());
  EXPECT_EQ(ReadFile(report).find("UTF-8"), std::string::npos) << ReadFile(report);
}

TEST_F(DesktopPlatformTest, ADamagedScheduleAndStrayTimersAreClearedAtStart) {
  std::filesystem::create_directories(UnitFolder());
  // JSON cut off after a key, so it can't be parsed. The start must set it aside byte for byte and
  // begin a new schedule.
  WriteFile(data / "notifications.json", "{\"format\":\"freecell-notifications\",\"version\":1,\"nextId\":");
  WriteFile(TimerFile(3, ".timer"), "[Timer]\n");
  WriteFile(TimerFile(3, ".service"), "[Service]\n");
  WriteFile(UnitFolder() / "backup.timer", "not ours");
  // The stored preference names the same id as the stray units, so the start meets 3 in two places
  // although no readable schedule knows it.
  store.SetInt("MISSYOU_NOTIFICATION_ID_1", 3);

  auto game = StartGame();
  EXPECT_EQ(ReadFile(data / "notifications.json.bad-1"),
            "{\"format\":\"freecell-notifications\",\"version\":1,\"nextId\":");
  EXPECT_EQ(PendingIds().size(), 9u);
  EXPECT_EQ(TimerIds(), PendingIds());
  EXPECT_FALSE(PendingIds().contains(3)) << "a new id never takes a stray timer's";
  EXPECT_TRUE(std::filesystem::exists(UnitFolder() / "backup.timer"));
}

TEST_F(DesktopPlatformTest, AnEntryWhoseTimerWentIsDroppedWhenThePlatformStarts) {
  StartGame().reset();
  const int gone = *PendingIds().begin();
  std::filesystem::remove(TimerFile(gone, ".timer"));
  std::filesystem::remove(TimerFile(gone, ".service"));
  // Constructing the platform is enough to compare the schedule with the installed units; no
  // update runs before the checks.
  DesktopNotificationsPlatform platform(PlatformConfig());
  EXPECT_EQ(PendingIds().size(), 8u);
  EXPECT_FALSE(PendingIds().contains(gone));
}

TEST_F(DesktopPlatformTest, WithoutANotificationServerNothingIsScheduledAndItIsLoggedOnce) {
  server.reset();
  LogCapture log;
  auto game = StartGame();
  EXPECT_FALSE(game->AreNotificationsEnabled());
  EXPECT_TRUE(Schedule().entries.empty());
  EXPECT_TRUE(TimerIds().empty());
  int said = 0;
  // Each comparison adds 0 or 1, so the total is the number of matching lines. The start, its
  // frame and the query above must together log just one.
  for (const auto& line : log.Lines()) said += line.message.find("no notification server") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(DesktopPlatformTest, WithoutAUserServiceManagerNothingIsScheduled) {
  systemctl.answers = false;
  LogCapture log;
  auto game = StartGame();
  EXPECT_TRUE(Schedule().entries.empty());
  EXPECT_TRUE(log.Contains("no user systemd instance answers"));
  // The probe is the whole list: once it fails, no other systemctl command is run and the probe is
  // not repeated.
  EXPECT_EQ(systemctl.commands, (std::vector<std::vector<std::string>>{{"show-environment"}}));
}

TEST_F(DesktopPlatformTest, WithoutAConfigFolderNothingIsScheduledAnywhere) {
  DesktopNotificationsPlatform::Config config = PlatformConfig();
  config.configHome.clear();
  DesktopNotificationsPlatform platform(config);
  // Capturing begins after the platform is built, so the expected message has to come from the
  // query below, not from the constructor.
  LogCapture log;
  EXPECT_FALSE(platform.AreNotificationsEnabled());
  EXPECT_TRUE(log.Contains("no config folder for the user's timers"));
  IGameNotification n;
  n.DeliveryTime = LocalNow() + std::chrono::hours(1);
  EXPECT_THROW(platform.ScheduleNotification(n), std::runtime_error);
  platform.Update();
  // Joining an empty config folder with "systemd" gives a relative path, so stray units would land
  // in the working folder.
  EXPECT_FALSE(std::filesystem::exists("systemd")) << "units were written relative to the working folder";
  EXPECT_TRUE(Schedule().entries.empty());
}

TEST_F(DesktopPlatformTest, AReminderDueInPlayIsShownHeardAndDismissed) {
  auto game = StartGame();
  std::vector<std::string> heard;
  game->AddDeliveredListener([&](const IGameNotification& n) { heard.push_back(n.Body); });
  const int id = *game->ScheduleNotification(5, "", "Come back to the table", "SOON", "Reminder Notification", true);
  Frame(*game);
  EXPECT_TRUE(server->NotifyCalls().empty()) << "not before its time";

  // Six seconds pass for a reminder due in five, so it is past its time at the next frame.
  now += std::chrono::seconds(6);
  Frame(*game);
  const auto calls = server->NotifyCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].appName, "FreeCell");
  // The title was passed as an empty string, yet the summary carries the game's name.
  EXPECT_EQ(calls[0].summary, "FreeCell");
  EXPECT_EQ(calls[0].body, "Come back to the table");
  EXPECT_EQ(calls[0].icon, "com.veko.freecell");
  EXPECT_EQ(calls[0].hints.at("desktop-entry"), "com.veko.freecell");
  EXPECT_EQ(calls[0].hints.at("urgency"), "1");
  EXPECT_EQ(calls[0].expireMs, 0);
  EXPECT_EQ(heard, std::vector<std::string>{"Come back to the table"});
  EXPECT_EQ(server->CloseCalls(), std::vector<std::uint32_t>{calls[0].id}) << "dismissed once heard";
  EXPECT_EQ(Schedule().Find(id), nullptr);
  EXPECT_FALSE(TimerIds().contains(id));
}

// The schedule's lock is let go before the server is asked, so a slow server keeps no reminder
// process waiting on the file.
TEST_F(DesktopPlatformTest, TheScheduleIsNotLockedWhileTheServerShowsOrClosesAReminder) {
  auto game = StartGame();
  game->AddDeliveredListener([](const IGameNotification&) {});
  // Atomic because the hook that counts can run on the server's thread while the test reads the
  // totals.
  std::atomic<int> calls{0};
  std::atomic<int> lockedCalls{0};
  // Installed after the start, so the calls counted are those for this one reminder: one to show
  // it and one to close it.
  server->OnCall([&] {
    ++calls;
    if (platform::FileLock::IsHeld(data / ReminderStore::kLockName)) ++lockedCalls;
  });
  game->ScheduleNotification(5, "", "Come back to the table", "SOON", "Reminder Notification", true);
  now += std::chrono::seconds(6);
  Frame(*game);
  ASSERT_EQ(server->NotifyCalls().size(), 1u);
  ASSERT_TRUE(UpdateUntil(*game, [&] { return server->CloseCalls().size() == 1u; }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(lockedCalls, 0);
  // The hook refers to the test's local counters, and the server outlives them, so it is removed
  // before they go.
  server->OnCall(nullptr);
}

// A process that holds the schedule's lock and never lets go (stuck, or hostile) costs the start
// one short wait: the game starts, says why nothing is scheduled, and its frames do not wait.
TEST_F(DesktopPlatformTest, AScheduleLockHeldForEverDoesNotHoldTheStart) {
  const int fd = ::open((data / ReminderStore::kLockName).c_str(), O_RDWR | O_CREAT, 0600);
  // A flock lock belongs to the open file, not to the process, so the game's own open of the same
  // file is refused even here. The non-blocking flag makes a failed setup show as a failure, not a
  // hang.
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  LogCapture log;
  // Started on another thread so that the wait below can give up. The test thread leaves the clock
  // alone until it has collected the result.
  auto starting = std::async(std::launch::async, [this] {
    auto game = StartGame();
    for (int i = 0; i < 5; ++i) {
      now += std::chrono::seconds(1);
      Frame(*game);
    }
    return game;
  });
  const bool started = starting.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  ::close(fd);  // lets a start that waits for it go on, so the test ends either way
  auto game = starting.get();
  EXPECT_TRUE(started) << "the start waited for the lock";
  EXPECT_TRUE(log.Contains("can't lock", platform::LogLevel::Error));
  EXPECT_TRUE(server->NotifyCalls().empty());
}

TEST_F(DesktopPlatformTest, CancelByIdTakesTheEntryAndItsTimer) {
  auto game = StartGame();
  const int id = *game->ScheduleNotification(600, "", "later", "LATER", "", false);
  Frame(*game);
  // Confirms that the timer existed, so its absence after the cancel means that it was removed.
  ASSERT_TRUE(TimerIds().contains(id));
  game->CancelNotification(id);
  Frame(*game);
  EXPECT_EQ(Schedule().Find(id), nullptr);
  EXPECT_FALSE(TimerIds().contains(id));

  game->CancelAllNotifications();
  Frame(*game);
  EXPECT_TRUE(Schedule().entries.empty());
  EXPECT_TRUE(TimerIds().empty());
}

TEST_F(DesktopPlatformTest, WhatTimersShowedWhileTheGameWasClosedIsDismissedAtTheNextStart) {
  StartGame().reset();
  const std::set<int> pending = PendingIds();
  const int first = *pending.begin();
  const int second = *std::next(pending.begin());
  // Two days on, the reminders for the first and second day are due and the other seven are still
  // ahead.
  now += std::chrono::days(2);
  EXPECT_EQ(DesktopNotificationsPlatform::ShowStoredNotification(PlatformConfig(), first), 0);
  EXPECT_EQ(DesktopNotificationsPlatform::ShowStoredNotification(PlatformConfig(), second), 0);
  // The repeated call also returns 0 but shows nothing, which is why three calls leave two
  // notifications on the server.
  EXPECT_EQ(DesktopNotificationsPlatform::ShowStoredNotification(PlatformConfig(), second), 0);
  ASSERT_EQ(server->NotifyCalls().size(), 2u) << "each stored notification shows once";
  EXPECT_EQ(server->OnScreen().size(), 2u);
  EXPECT_FALSE(TimerIds().contains(first)) << "a fired timer goes";

  auto game = StartGame();
  EXPECT_TRUE(server->OnScreen().empty());
  // The old pending entries and the two already shown have all given way to the new start's nine.
  EXPECT_EQ(Schedule().entries.size(), 9u);
  EXPECT_EQ(TimerIds(), PendingIds());
}

TEST_F(DesktopPlatformTest, TheRunningGameKeepsWhatComesDueToItself) {
  auto game = StartGame();
  const int id = *PendingIds().begin();
  // The result is 0 here too, as when a reminder is shown; only the server's empty call list and
  // the entry that stays pending tell the cases apart.
  EXPECT_EQ(DesktopNotificationsPlatform::ShowStoredNotification(PlatformConfig(), id), 0);
  EXPECT_TRUE(server->NotifyCalls().empty());
  EXPECT_TRUE(PendingIds().contains(id));
}

TEST_F(DesktopPlatformTest, ThePlayersCloseAndClickReachTheGame) {
  auto game = StartGame();
  game->ScheduleNotification(1, "", "first", "A", "", false);
  game->ScheduleNotification(1, "", "second", "B", "", false);
  // Seen by nobody in the game, so the test shows the two through the platform while it runs.
  game->Dispose();
  // Uses the same folder and bus as the disposed game, so it takes over the schedule with its nine
  // daily reminders and the two just added.
  DesktopNotificationsPlatform platform(PlatformConfig());
  platform.OnNotificationReceived([](const IGameNotification&) {});
  now += std::chrono::seconds(2);
  platform.Update();
  platform.FinishTimerWork();
  const auto calls = server->NotifyCalls();
  ASSERT_EQ(calls.size(), 2u);

  server->PlayerClicks(calls[1].id);
  server->PlayerCloses(calls[0].id);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits for both signals, which arrive from another thread. The schedule starts with eleven
  // entries, and the player's close brings it to ten, while the click sets the last notification
  // and removes nothing.
  while ((!platform.GetLastNotification() || Schedule().entries.size() != 10u) &&
         std::chrono::steady_clock::now() < deadline) {
    platform.Update();
    platform.FinishTimerWork();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_NE(platform.GetLastNotification(), nullptr);
  EXPECT_EQ(platform.GetLastNotification()->Body, "second");
  EXPECT_EQ(Schedule().entries.size(), 10u) << "nine reminders and the clicked one; the closed one went";
}

}  // namespace
}  // namespace services::notifications
