#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/SystemctlCommand.h"

namespace services::notifications {
namespace {

using platform::testing::TempFolder;

// The real user service manager arms and drops a reminder's timer. It is the user's own manager
// and config folder, so the test runs only when asked (FREECELL_TEST_USER_SYSTEMD=1) on a machine
// whose user session may be touched; elsewhere, and where no manager runs (containers, CI without
// a login session), it says it was skipped rather than passing unseen.
TEST(RealUserSystemd, AScheduledReminderIsAnArmedTimerUntilCancelled) {
  const char* asked = std::getenv("FREECELL_TEST_USER_SYSTEMD");
  if (!asked || std::string(asked) != "1") {
    GTEST_SKIP() << "the user's own systemd is left alone: FREECELL_TEST_USER_SYSTEMD=1 runs this test";
  }
  SystemctlCommand systemctl;
  if (!systemctl.Run({"show-environment"})) {
    GTEST_SKIP() << "no user systemd instance answers here: the real timer path was not run";
  }
  TempFolder data;
  DesktopNotificationsPlatform::Config config = DesktopNotificationsPlatform::ForProcess(data.Path());
  // The manager reads units from the real config folder; the service would only run /bin/true.
  config.showCommand = {"/bin/true", "--show-notification"};
  config.applicationId = "com.veko.freecell.test";
  const std::string prefix = ReminderTimers::UnitPrefixFor(config.applicationId, data.Path());
  int id = 0;
  {
    DesktopNotificationsPlatform platform(config);
    IGameNotification notification;
    notification.Title = "FreeCell";
    notification.Body = "test reminder";
    notification.DeliveryTime = config.clock.LocalNow() + std::chrono::days(1);
    platform.ScheduleNotification(notification);
    id = *notification.Id;
    platform.Update();
    EXPECT_TRUE(systemctl.Run({"is-active", prefix + std::to_string(id) + ".timer"}));
    EXPECT_TRUE(systemctl.Run({"is-enabled", prefix + std::to_string(id) + ".timer"}));
    platform.CancelNotification(id);
    platform.Update();
  }
  EXPECT_FALSE(systemctl.Run({"is-active", prefix + std::to_string(id) + ".timer"}));
  EXPECT_FALSE(std::filesystem::exists(ReminderTimers::UnitFolderFor(config.configHome) /
                                       (prefix + std::to_string(id) + ".timer")));
}

}  // namespace
}  // namespace services::notifications
