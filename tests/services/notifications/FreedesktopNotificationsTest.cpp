#include "services/notifications/FreedesktopNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"
#include "support/TempFolder.h"

namespace services::notifications {
namespace {

using platform::testing::ScopedEnv;
using platform::testing::TempFolder;
using platform::testing::WriteFile;
using testing::PrivateSessionBus;
using testing::RecordingNotificationServer;

// A notification server installed on the machine (here one in the user's data folder, where a
// desktop session bus looks for services to start) is nothing a test's own bus can start.
TEST(PrivateSessionBusTest, KnowsNoServiceOfTheMachine) {
  TempFolder dataHome;
  std::filesystem::create_directories(dataHome / "dbus-1/services");
  const std::filesystem::path started = dataHome / "started";
  WriteFile(dataHome / "dbus-1/services/org.freedesktop.Notifications.service",
            "[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/touch " + started.string() + "\n");
  const ScopedEnv dataFolder("XDG_DATA_HOME", dataHome.Path().c_str());
  PrivateSessionBus bus;
  ASSERT_FALSE(bus.Address().empty());
  FreedesktopNotifications client(bus.Address());
  ASSERT_TRUE(client.Connected());
  EXPECT_FALSE(client.ServerAvailable());
  EXPECT_FALSE(client.Notify({}).has_value());
  EXPECT_FALSE(std::filesystem::exists(started));
}

struct BodyCase {
  const char* name;
  std::vector<std::string> capabilities;
  std::string body;
  std::string received;
};

class FreedesktopBodyTest : public ::testing::TestWithParam<BodyCase> {};

// A server that reads markup would drop "<b>" and choke on a bare "&"; one that doesn't must get
// the text as written, or it would show the entities.
TEST_P(FreedesktopBodyTest, TheServerShowsTheBodyAsWritten) {
  PrivateSessionBus bus;
  ASSERT_FALSE(bus.Address().empty());
  RecordingNotificationServer server(bus.Address(), GetParam().capabilities);
  FreedesktopNotifications client(bus.Address());
  FreedesktopNotifications::Message message;
  message.summary = "FreeCell";
  message.body = GetParam().body;
  ASSERT_TRUE(client.Notify(message).has_value());
  ASSERT_TRUE(client.Notify(message).has_value());  // the cached answer serves the second call alike
  const auto calls = server.NotifyCalls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) EXPECT_EQ(call.body, GetParam().received);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FreedesktopBodyTest,
    ::testing::Values(
        BodyCase{"PlainServer", {"body"}, "Kings & Queens <b>first</b>", "Kings & Queens <b>first</b>"},
        BodyCase{"MarkupServer", {"body", "body-markup"}, "Kings & Queens <b>first</b>",
                 "Kings &amp; Queens &lt;b&gt;first&lt;/b&gt;"},
        BodyCase{"MarkupServerEntityKeptLiteral", {"body-markup", "body"}, "&amp;", "&amp;amp;"},
        BodyCase{"MarkupServerUnicodeUntouched", {"body-markup"}, "Терпение — ключ!", "Терпение — ключ!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace services::notifications
