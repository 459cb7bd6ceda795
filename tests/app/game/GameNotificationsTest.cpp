#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "game/GameNotifications.h"
#include "platform/MemoryPrefStore.h"
#include "support/TempFolder.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"
#include "services/notifications/ReminderStore.h"
#include "services/notifications/ReminderTimers.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"

namespace app {
namespace {

using platform::testing::ReadFile;
using platform::testing::ScopedEnv;
using platform::testing::TempFolder;
using platform::testing::WriteFile;
using namespace services::notifications;

// The game's own notification step as the desktop game runs it: the session bus and the config
// folder from the environment, and "systemctl" found on PATH (here a stand-in that logs its
// arguments), the binary's own path in the timers.
class GameNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so nothing is tried without a
    // bus.
    ASSERT_FALSE(bus.Address().empty());
    const std::filesystem::path script = tools / "systemctl";
    // Appending with >> keeps one line per call, so the log covers both starts.
    WriteFile(script, "#!/bin/sh\necho \"$@\" >> \"" + (tools / "calls").string() + "\"\n");
    // Without the execute permission the script could not be run as a command.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // For the whole test: the timer work runs on its own thread, after the start returns.
    busAddress.emplace("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    configFolder.emplace("XDG_CONFIG_HOME", configHome.Path().c_str());
    const std::string path = tools.Path().string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    searchPath.emplace("PATH", path.c_str());
  }

  std::unique_ptr<NotificationsManager> StartGame() {
    auto manager = game::GameNotifications::Start({data.Path(), &store, nullptr, [this] { return remindersWanted; }},
                                                  clock, shell::VekoGameManager::kTips);
    Settle(*manager);
    return manager;
  }
  // A frame has passed and the service manager has done what the game asked of it.
  static void Settle(NotificationsManager& manager) {
    manager.Update();
    if (auto* desktop = dynamic_cast<DesktopNotificationsPlatform*>(manager.Platform())) desktop->FinishTimerWork();
  }

  std::set<std::string> TimerUnits() const {
    std::set<std::string> units;
    const std::filesystem::path folder = configHome.Path() / "systemd" / "user";
    if (!std::filesystem::exists(folder)) return units;
    for (const auto& item : std::filesystem::directory_iterator(folder)) units.insert(item.path().filename().string());
    return units;
  }
  std::size_t ScheduleEntries() const { return ReminderStore(data.Path()).Read().entries.size(); }
  bool AnyReminderIdKept() const {
    for (int day = 1; day <= 9; ++day) {
      if (store.HasKey("MISSYOU_NOTIFICATION_ID_" + std::to_string(day))) return true;
    }
    return false;
  }
  // What the session's service manager was told to enable.
  bool AnyTimerEnabled() const {
    const std::filesystem::path log = tools / "calls";
    return std::filesystem::exists(log) && ReadFile(log).find("--user enable ") != std::string::npos;
  }
  // Nothing of the reminders is left in the session or the data folder.
  void ExpectNothingLeft() const {
    EXPECT_TRUE(TimerUnits().empty()) << "a unit file is left";
    EXPECT_EQ(ScheduleEntries(), 0u);
    EXPECT_FALSE(AnyReminderIdKept());
  }

  bool remindersWanted = true;

  // Computed from the same data folder the game was started with, so the names match the files it
  // writes.
  std::string UnitPrefix() const { return ReminderTimers::UnitPrefixFor("com.veko.freecell", data.Path()); }

  TempFolder data;
  TempFolder configHome;
  TempFolder tools;
  services::notifications::testing::PrivateSessionBus bus;
  services::notifications::testing::RecordingNotificationServer server{bus.Address()};
  platform::MemoryPrefStore store;
  shell::TrustedClock clock;
  // The overrides are declared after the folders and the bus, so they are destroyed first, while
  // the paths and the address they name still exist.
  std::optional<ScopedEnv> busAddress;
  std::optional<ScopedEnv> configFolder;
  std::optional<ScopedEnv> searchPath;
};

TEST_F(GameNotificationsTest, TwoStartsLeaveNineRemindersWhoseTimersRunThisBinary) {
  // reset() destroys the manager at once, like closing the game before the next start. If the
  // second start added to the first set of reminders instead of replacing it, more than nine would
  // remain.
  StartGame().reset();
  StartGame().reset();
  const ReminderSchedule schedule = ReminderStore(data.Path()).Read();
  ASSERT_EQ(schedule.entries.size(), 9u);
  const std::filesystem::path units = configHome.Path() / "systemd" / "user";
  std::set<std::string> timers;
  for (const auto& item : std::filesystem::directory_iterator(units)) {
    if (item.path().extension() == ".timer") timers.insert(item.path().filename().string());
  }
  std::set<std::string> expected;
  for (const auto& e : schedule.entries) expected.insert(UnitPrefix() + std::to_string(e.id) + ".timer");
  // Comparing whole sets catches both directions: a reminder without a timer, and a timer left
  // over from the first start whose id is no longer in the schedule.
  EXPECT_EQ(timers, expected);

  const ScheduledReminder& first = schedule.entries.front();
  const std::string service = ReadFile(units / (UnitPrefix() + std::to_string(first.id) + ".service"));
  // This link resolves to the running executable, here the test program, so that is the path the
  // service file has to name.
  const std::string binary = std::filesystem::read_symlink("/proc/self/exe").string();
  // Each argument stands in its own quotes, so a path with a space in it stays one argument.
  EXPECT_NE(service.find("ExecStart=\"" + binary + "\" \"--data-dir\" \"" + data.Path().string() +
                         "\" \"--show-notification\" \"" + std::to_string(first.id) + "\""),
            std::string::npos)
      << service;
  const std::string calls = ReadFile(tools / "calls");
  // These searches prove that the calls were made, not their order or number. The unit names are
  // matched by prefix only, since the ids vary.
  EXPECT_NE(calls.find("--user show-environment"), std::string::npos) << calls;
  EXPECT_NE(calls.find("--user disable --now " + UnitPrefix()), std::string::npos) << calls;
  EXPECT_NE(calls.find("--user enable " + UnitPrefix()), std::string::npos) << calls;
  for (int day = 1; day <= 9; ++day) {
    EXPECT_TRUE(store.HasKey("MISSYOU_NOTIFICATION_ID_" + std::to_string(day)));
  }
}

// The reminders are the player's to ask for: a game started with the switch off sets none in
// the session, and a switch turned off takes away every timer and entry an earlier one set.
TEST_F(GameNotificationsTest, AGameStartedWithRemindersOffSetsNoTimerAndNoScheduleEntry) {
  remindersWanted = false;
  StartGame().reset();
  ExpectNothingLeft();
  EXPECT_FALSE(AnyTimerEnabled()) << ReadFile(tools / "calls");
}

TEST_F(GameNotificationsTest, TurningTheRemindersOnAndOffLeavesNothingBehind) {
  remindersWanted = false;
  auto manager = StartGame();
  manager->SetRemindersOn(true);
  Settle(*manager);
  EXPECT_EQ(ScheduleEntries(), 9u);
  EXPECT_EQ(TimerUnits().size(), 18u) << "a timer and its service for each reminder";

  manager->SetRemindersOn(false);
  Settle(*manager);
  ExpectNothingLeft();
  manager.reset();
  ExpectNothingLeft();
}

// A player of the version that set the reminders unasked: a start with the switch off takes
// them away.
TEST_F(GameNotificationsTest, AStartWithRemindersOffTakesAwayThoseAnEarlierStartSet) {
  StartGame().reset();
  ASSERT_EQ(ScheduleEntries(), 9u);
  remindersWanted = false;
  StartGame().reset();
  ExpectNothingLeft();
}

}  // namespace
}  // namespace app
