/*
 * Starts the real game headless on a private session bus and checks which reminders it schedules,
 * which notifications it closes and when timer units appear. StartGame builds world, host, clock
 * and shell anew and hooks the notifications in through the shell options; RunFrames then drives
 * the game and finishes outstanding timer work. The tests look at the results from outside the
 * game: the reminder store in the data folder, the recording server, the recorded systemctl calls
 * and the unit folder. Preferences a test needs at start must therefore be written before
 * StartGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "game/GameNotifications.h"
#include "game/GameShell.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/FreedesktopNotifications.h"
#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"
#include "services/notifications/RecordingSystemctl.h"
#include "services/notifications/ReminderStore.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"
#include "support/TempFolder.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"

namespace e2e {
namespace {

using namespace services::notifications;

// The game started the way the window starts it, with its notifications on a private session
// bus (a recording server), units in a temporary config folder and systemctl recorded.
class NotificationsRouteTest : public GameFixture {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without a bus.
  void SetUp() override { ASSERT_FALSE(bus.Address().empty()); }
  // The player turned the settings' "Daily reminders" on in an earlier run.
  void AskedForReminders() { store.SetString(storage::PrefKeys::Setting, R"({"settings":{"isDailyRemindersSet":true}})"); }
  // A missing folder and an empty one both mean no units. The exists check has to come first,
  // since is_empty throws on a path that isn't there.
  bool AnyTimerUnit() const {
    const std::filesystem::path units = configHome.Path() / "systemd" / "user";
    return std::filesystem::exists(units) && !std::filesystem::is_empty(units);
  }
  // The body runs while the members below still exist. Left to the default order, they would be
  // destroyed before the base's driver and world, although the driver, the shell and the world
  // belong to a game that was handed pointers to them.
  ~NotificationsRouteTest() override {
    driver.reset();
    shell.reset();
    Close();
  }

  // Leaves the clock unset; StartGame adds it, because it depends on the clock built for that
  // start. The systemctl pointer is borrowed from the fixture.
  DesktopNotificationsPlatform::Config PlatformConfig() {
    DesktopNotificationsPlatform::Config config;
    config.dataFolder = dataFolder;
    config.configHome = configHome.Path();
    config.showCommand = {"/opt/freecell/bin/freecell", "--data-dir", dataFolder.string(), "--show-notification"};
    config.busAddress = bus.Address();
    config.systemctl = &systemctl;
    config.appName = "FreeCell";
    config.applicationId = "com.veko.freecell";
    return config;
  }

  // Takes the old shell down before the world it refers to, then builds in order of dependence:
  // the host and the clock need the world, and the shell needs both the world and the clock.
  void StartGame() {
    shell.reset();
    Close();
    world = std::make_unique<platform::World>();
    host = std::make_unique<backends::HeadlessHost>(*world, kWidth, kHeight);
    // The second source looks the world up through the fixture on each call, so it reads the
    // current world's time and holds no pointer to an earlier one.
    clock = std::make_unique<shell::TrustedClock>([] { return std::chrono::system_clock::now(); },
                                                  [this] { return world->GetTime().realtimeSinceStartup; });
    game::GameShell::Options options;
    options.dataFolder = dataFolder;
    options.prefs = &store;
    options.analytics = &sender;
    options.clock = clock.get();
    options.configureManager = [this](shell::VekoGameManager& app) {
      game::GameNotifications::Attach(app, *world,
                                      {dataFolder, &store,
                                       [this] {
                                         auto config = PlatformConfig();
                                         // Rounds down to whole seconds: 09:00:05.9 is handed on
                                         // as 09:00:05. The time comes from the same clock object
                                         // the shell uses.
                                         config.clock = {[this] {
                                                           return std::chrono::floor<std::chrono::seconds>(
                                                               clock->GetUtcNow());
                                                         },
                                                         SystemLocalTime};
                                         return std::make_unique<DesktopNotificationsPlatform>(config);
                                       },
                                       {}},
                                      notifications);
    };
    shell = std::make_unique<game::GameShell>(*world, std::move(options));
    shell->Start();
  }
  // Any positive duration runs at least one frame. The manager may still be null early in a start,
  // hence the check. Finishing the timer work afterwards lets a test look at unit files and
  // systemctl calls straight after this returns.
  void RunFrames(double seconds) {
    for (double t = 0; t < seconds; t += game::GameDriver::kFrame) world->RunFrame(game::GameDriver::kFrame);
    if (auto* desktop = notifications ? dynamic_cast<DesktopNotificationsPlatform*>(notifications->Platform()) : nullptr) {
      desktop->FinishTimerWork();
    }
  }
  // Reads the store afresh on each call, so it counts what was written to the data folder and not
  // what the running manager remembers.
  std::size_t Pending() {
    std::size_t count = 0;
    for (const auto& e : ReminderStore(dataFolder).Read().entries) count += e.Pending();
    return count;
  }
  // A notification on screen that the schedule knows, as a timer leaves one.
  std::uint32_t ShowOneAsATimerWould() {
    FreedesktopNotifications client(bus.Address());
    FreedesktopNotifications::Message message;
    message.summary = "FreeCell";
    message.body = "Be Patient!";
    const std::uint32_t shown = client.Notify(message).value_or(0);
    // The entry keeps the id the server gave, which ties the schedule to the notification on
    // screen. A failed Notify would leave 0 here.
    ReminderStore(dataFolder).Update([&](ReminderSchedule& s) {
      s.Put({s.TakeId(), "MISSYOU_NOTIFICATION_ID_1", "FreeCell", "Be Patient!", "Reminder Notification",
             *ParseLocalTime("2026-01-01 09:00:00"), shown});
    });
    return shown;
  }

  // Declaration order matters: the server's initializer needs the bus, and destruction runs
  // backwards, so the manager goes while systemctl, the server and the bus still exist.
  platform::testing::TempFolder configHome;
  services::notifications::testing::PrivateSessionBus bus;
  services::notifications::testing::RecordingNotificationServer server{bus.Address()};
  services::notifications::testing::RecordingSystemctl systemctl;
  std::unique_ptr<NotificationsManager> notifications;  // outlives the worlds
  std::unique_ptr<shell::TrustedClock> clock;
  std::unique_ptr<game::GameShell> shell;
};

TEST_F(NotificationsRouteTest, StartUpSchedulesTheRemindersAndStartAndResumeClearTheScreen) {
  // Put on screen before the game starts, so that the start itself has something to clear.
  const std::uint32_t leftByATimer = ShowOneAsATimerWould();
  AskedForReminders();
  StartGame();
  RunFrames(1.0);
  ASSERT_NE(shell->Game(), nullptr) << "the table is in";
  RunFrames(1.0);
  ASSERT_NE(notifications, nullptr) << "the notification step ran after the attribution start";
  EXPECT_EQ(Pending(), 9u);
  // Compares the whole list, so a close call for any other id, or a second one for this id, fails
  // too.
  EXPECT_EQ(server.CloseCalls(), std::vector<std::uint32_t>{leftByATimer}) << "what was on screen went at start";

  // This one appears after the start's clearing, so its close call must come from the pause and
  // resume or the frames after them. The count staying at 9 shows that coming back doesn't add a
  // second set of reminders.
  const std::uint32_t shownWhileAway = ShowOneAsATimerWould();
  world->NotifyApplicationPause(true);
  world->NotifyApplicationPause(false);
  RunFrames(0.1);
  EXPECT_TRUE(server.OnScreen().empty());
  EXPECT_EQ(server.CloseCalls().back(), shownWhileAway);
  EXPECT_EQ(Pending(), 9u);
}

// The come-back reminders are written in the language the player chose, as the game starts.
TEST_F(NotificationsRouteTest, TheRemindersAreSetInThePlayersLanguage) {
  store.SetString("currentLanguage", "DE");
  AskedForReminders();
  StartGame();
  RunFrames(2.0);
  ASSERT_NE(notifications, nullptr);
  const auto entries = ReminderStore(dataFolder).Read().entries;
  ASSERT_EQ(entries.size(), 9u);
  const std::vector<std::string> german{"Fang mit den Assen an!", "Nutze die freien Zellen geschickt!",
                                        "Mach zuerst die Reihe frei!", "Du kannst Züge zurücknehmen!",
                                        "Nur Geduld!", "Mach zuerst die sicheren Züge!",
                                        "Du bist der König der Patience!", "Räume Reihen leer, wenn es geht",
                                        "Einen schönen Tag noch!"};
  // Checks membership only; which reminder gets which of the nine texts is left open.
  for (const auto& entry : entries) {
    EXPECT_NE(std::find(german.begin(), german.end(), entry.body), german.end()) << entry.body;
  }
}

// A first start sets no reminder; the switch, from wherever it is changed, sets them with the next
// frame, and off takes every one away again, with its timer.
TEST_F(NotificationsRouteTest, RemindersComeOnlyWhenTheSwitchIsOnAndGoWithIt) {
  StartGame();
  RunFrames(2.0);
  ASSERT_NE(notifications, nullptr) << "the notification step ran";
  EXPECT_EQ(Pending(), 0u);
  EXPECT_FALSE(AnyTimerUnit());
  EXPECT_TRUE(systemctl.Verb("enable").empty()) << "no timer is enabled in the session";

  // Sets the flag directly, without the settings window, so the change has to be noticed by the
  // running frames.
  storage::GameSettings::instance().isDailyRemindersSet = true;
  RunFrames(0.1);
  EXPECT_EQ(Pending(), 9u);
  EXPECT_TRUE(AnyTimerUnit());

  storage::GameSettings::instance().isDailyRemindersSet = false;
  RunFrames(0.1);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_FALSE(AnyTimerUnit());
}

}  // namespace
}  // namespace e2e
