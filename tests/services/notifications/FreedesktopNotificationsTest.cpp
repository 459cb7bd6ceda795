#include "services/notifications/FreedesktopNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/notifications/PrivateSessionBus.h"
#include "services/notifications/RecordingNotificationServer.h"

namespace services::notifications {
namespace {

using testing::PrivateSessionBus;
using testing::RecordingNotificationServer;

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
