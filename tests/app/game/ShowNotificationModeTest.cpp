/*
 * Runs the game binary with --show-notification and checks what reaches a notification server on a
 * private session bus. Schedule stores a reminder in the data folder from this process, ShowAs
 * starts the binary on the same folder with an id, and the tests then read the server's recorded
 * calls, the exit code and the schedule on disk. The data folder carries the reminder from one
 * process to the other, so Schedule has to run before ShowAs for anything to be shown.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

#include <chrono>
#include <filesystem>

#include "platform/ChildProcess.h"
#include "platform/FileLock.h"
#include "support/TempFolder.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"
#include "services/notifications/RecordingSystemctl.h"
#include "services/notifications/ReminderStore.h"

namespace app {
namespace {

using platform::ChildProcess;
using platform::testing::ScopedEnv;
using platform::testing::TempFolder;
using namespace services::notifications;

// The game's binary in its reminder mode, as a timer runs it: its own process, the session bus
// from the environment, no window.
class ShowNotificationModeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(bus.Address().empty()); }

  // What a game run left: one scheduled notification, with the game closed again.
  int Schedule(const std::string& body) {
    DesktopNotificationsPlatform::Config config;
    config.dataFolder = data.Path();
    config.configHome = configHome.Path();
    config.showCommand = {FREECELL_GAME_PATH, "--data-dir", data.Path().string(), "--show-notification"};
    config.busAddress = bus.Address();
    config.systemctl = &systemctl;
    config.appName = "FreeCell";
    config.applicationId = "com.veko.freecell";
    DesktopNotificationsPlatform platform(config);
    IGameNotification n;
    n.Title = "FreeCell";
    n.Body = body;
    // An hour ahead, so the reminder is not due during the test; ShowAs plays the part of the
    // timer.
    n.DeliveryTime = config.clock.LocalNow() + std::chrono::hours(1);
    platform.ScheduleNotification(n);
    // ScheduleNotification fills in the id on the object passed to it; it is not set before that
    // call.
    return *n.Id;
  }

  // The variables are set only while this function runs, which is long enough for the child to
  // inherit them. A child still running after 30 seconds counts as timed out.
  ChildProcess::Result ShowAs(const std::string& id) {
    const ScopedEnv busAddress("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    const ScopedEnv config("XDG_CONFIG_HOME", configHome.Path().c_str());
    return ChildProcess::Run({FREECELL_GAME_PATH, "--data-dir", data.Path().string(), "--show-notification", id},
                             std::chrono::seconds(30));
  }

  TempFolder data;
  TempFolder configHome;
  services::notifications::testing::PrivateSessionBus bus;
  // Needs the bus address when it is built, so the bus has to be declared before it.
  services::notifications::testing::RecordingNotificationServer server{bus.Address()};
  services::notifications::testing::RecordingSystemctl systemctl;
};

TEST_F(ShowNotificationModeTest, ShowsTheStoredTextOnceAndMarksItShown) {
  const std::filesystem::path marker = data / "ran";
  // Holds both shell forms of command substitution. If the text passed through a shell anywhere on
  // its way, touch would create the marker file and the body would arrive changed.
  const std::string body = "Be Patient! $(touch " + marker.string() + ") `touch " + marker.string() + "`";
  const int id = Schedule(body);

  const auto first = ShowAs(std::to_string(id));
  EXPECT_TRUE(first.Succeeded()) << first.error << " exit " << first.exitCode;
  const auto calls = server.NotifyCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].appName, "FreeCell");
  EXPECT_EQ(calls[0].summary, "FreeCell");
  EXPECT_EQ(calls[0].body, body) << "shown as written";
  EXPECT_EQ(calls[0].icon, "com.veko.freecell");
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the text ran as a command";
  ReminderSchedule schedule = ReminderStore(data.Path()).Read();
  const ScheduledReminder* entry = schedule.Find(id);
  ASSERT_NE(entry, nullptr);
  // The entry stays in the schedule after the show and keeps the id the server gave the
  // notification; the second run below must find it already shown.
  EXPECT_EQ(entry->shownAs, calls[0].id);

  EXPECT_TRUE(ShowAs(std::to_string(id)).Succeeded());
  EXPECT_EQ(server.NotifyCalls().size(), 1u) << "a timer that fires again shows nothing new";
}

// A reminder process that finds the schedule locked by one that never lets go ends within a
// short wait, saying so, and shows nothing; the next timer finds the lock free again.
TEST_F(ShowNotificationModeTest, AScheduleLockHeldForEverEndsTheShowSoon) {
  const int id = Schedule("x");
  const int fd = ::open((data / ReminderStore::kLockName).c_str(), O_RDWR | O_CREAT, 0600);
  // An flock belongs to the open file, so it shuts out the child process until the descriptor is
  // closed. LOCK_NB makes the test fail at once, not hang, if the lock is already taken.
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const auto held = ShowAs(std::to_string(id));
  ::close(fd);
  EXPECT_FALSE(held.timedOut) << "waited for the lock without a limit";
  EXPECT_EQ(held.exitCode, 1);
  EXPECT_TRUE(server.NotifyCalls().empty());
  // The run that gave up must not have marked the reminder as shown, or this one would show
  // nothing.
  EXPECT_TRUE(ShowAs(std::to_string(id)).Succeeded());
  EXPECT_EQ(server.NotifyCalls().size(), 1u);
}

// While the server takes its time to show the notification, the schedule is free for the game
// and the other reminder processes.
TEST_F(ShowNotificationModeTest, TheScheduleIsNotLockedWhileTheServerIsAsked) {
  const int id = Schedule("x");
  // Atomic, so the count is sound whichever thread the server calls back on.
  std::atomic<int> lockedCalls{0};
  server.OnCall([&] {
    if (platform::FileLock::IsHeld(data / ReminderStore::kLockName)) ++lockedCalls;
  });
  EXPECT_TRUE(ShowAs(std::to_string(id)).Succeeded());
  // The callback refers to a local variable, so it is taken off before the test returns.
  server.OnCall(nullptr);
  ASSERT_EQ(server.NotifyCalls().size(), 1u);
  EXPECT_EQ(lockedCalls, 0);
  ReminderSchedule schedule = ReminderStore(data.Path()).Read();
  ASSERT_NE(schedule.Find(id), nullptr);
  // The server's id is known only after it has answered, so the mark is written after the call,
  // during which the lock was free.
  EXPECT_EQ(schedule.Find(id)->shownAs, server.NotifyCalls()[0].id);
}

TEST_F(ShowNotificationModeTest, AnIdNoLongerScheduledShowsNothing) {
  Schedule("x");
  EXPECT_TRUE(ShowAs("999").Succeeded());
  EXPECT_TRUE(server.NotifyCalls().empty());
}

TEST_F(ShowNotificationModeTest, ABadIdIsACommandLineError) {
  // Starts with a valid number, so a parser that stopped at the first non-digit would accept it as
  // 1. Exit code 2 sets this apart from the 1 of a schedule that stays locked.
  const auto result = ShowAs("1;reboot");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(server.NotifyCalls().empty());
}

}  // namespace
}  // namespace app
