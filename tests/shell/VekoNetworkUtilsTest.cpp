/*
 * Checks how JSON reports are posted over HTTP: which replies count as sent, what the event and
 * alert payloads hold, and how the result of a post comes back through a dispatcher. A local
 * server gives a canned reply and keeps the request for inspection. The asynchronous cases drain
 * the dispatcher by hand on the test thread, and the sending object lives in an inner block, so it
 * is gone before the results are examined. Where a reporting call returns nothing, the captured
 * log shows how it went.
 */
#include "shell/VekoNetworkUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "support/LocalHttpServer.h"
#include "platform/world/Dispatcher.h"

namespace StandardModules {
namespace {

using namespace std::chrono_literals;
using platform::testing::LocalHttpServer;

// Builds a whole response without a body; the zero length and the close header tell the client
// that nothing more follows.
std::string Reply(const std::string& statusLine) {
  return "HTTP/1.1 " + statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// A port where nobody listens: one that just served a request and closed.
std::string ClosedPortUrl(const std::string& path) {
  LocalHttpServer server(Reply("200 OK"));
  std::string url = server.Url(path);
  VekoNetworkUtils::Post(url, "{}", 2s);
  return url;
}

// Drains the dispatcher until something ran or the limit passed.
bool DrainWithin(platform::Dispatcher& dispatcher, std::chrono::seconds limit) {
  // The steady clock keeps the limit correct if the system time changes. False means nothing ran
  // in time, so callers assert on it.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (dispatcher.Drain() > 0) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Needs a request that holds the blank line ending its headers; the 4 skips that "\r\n\r\n".
std::string Body(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

TEST(VekoNetworkUtilsTest, OnlyATwoHundredAnswerCountsAsSent) {
  struct Case {
    const char* status;
    bool sent;
  };
  // 204 shows that the whole 2xx range counts, and 302 that a redirect answer is a failure like
  // 404 or 500.
  for (const Case& c : {Case{"200 OK", true}, Case{"204 No Content", true}, Case{"500 Internal Server Error", false},
                        Case{"404 Not Found", false}, Case{"302 Found", false}}) {
    LocalHttpServer server(Reply(c.status));
    platform::LogCapture log;
    EXPECT_EQ(VekoNetworkUtils::Post(server.Url("/api/alert"), R"({"a":1})", 5s), c.sent) << c.status;
    const std::string line = "POST request to " + server.Url("/api/alert") + R"( with payload {"a":1})";
    // Comparing with the expected flag checks both directions: a success must log the sent line
    // and no warning, a failure the reverse.
    EXPECT_EQ(log.Contains("Sent POST to " + server.Url("/api/alert")), c.sent) << c.status;
    EXPECT_EQ(log.Contains("Failed to send " + line, platform::LogLevel::Warning), !c.sent) << c.status;
  }
}

TEST(VekoNetworkUtilsTest, ARefusedPortIsNotSent) {
  const std::string url = ClosedPortUrl("/api/trackEvent");
  platform::LogCapture log;
  EXPECT_FALSE(VekoNetworkUtils::Post(url, "{}", 5s));
  // A connection that never came about gives the same warning, payload included, as a refusing
  // status.
  EXPECT_TRUE(log.Contains("Failed to send POST request to " + url + " with payload {}", platform::LogLevel::Warning));
}

TEST(VekoNetworkUtilsTest, PayloadsCarryTheGameTheRealSystemAndTheName) {
  const std::string os = platform::Device::OperatingSystem();
  const std::string language = platform::Device::SystemLanguage();
  // Opens with the quote that closes the event name. The payload is compared as text, so the order
  // of the fields is fixed too.
  const std::string tail = R"(","version":")" + std::string(FREECELL_VERSION) + R"(","language":")" + language + R"("}})";
  EXPECT_EQ(VekoNetworkUtils::EventPayload("level_start"),
            R"({"data":{"game":"FreeCell","os":")" + os + R"(","event":"level_start)" + tail);
  EXPECT_EQ(VekoNetworkUtils::AlertPayload("bad \"config\""),
            R"({"data":{"game":"FreeCell","os":")" + os + R"(","message":"bad \"config\")" + tail);
  EXPECT_NE(os, "Android");
}

TEST(VekoNetworkUtilsTest, SendPostAnswersOnTheMainThreadThroughTheDispatcher) {
  LocalHttpServer server(Reply("200 OK"));
  platform::Dispatcher dispatcher;
  std::optional<bool> answer;
  std::thread::id answeredOn;
  {
    // The monitoring address can be empty here because SendPost is given the full URL.
    VekoNetworkUtils utils(dispatcher, "");
    utils.SendPost(server.Url("/x"), R"({"k":"v"})", [&](bool sent) {
      answer = sent;
      answeredOn = std::this_thread::get_id();
    });
    // The callback runs inside this drain, and so on the test thread.
    ASSERT_TRUE(DrainWithin(dispatcher, 10s));
  }
  EXPECT_EQ(answer, true);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(Body(server.Request()) == R"({"k":"v"})") << server.Request();
}

TEST(VekoNetworkUtilsTest, EventsGoToTheMonitoringPathWithTheEventPayload) {
  LocalHttpServer server(Reply("201 Created"));
  platform::Dispatcher dispatcher;
  platform::LogCapture log;
  {
    // The base ends in a slash, yet the request path below must start with a single one.
    VekoNetworkUtils utils(dispatcher, server.Url("/"));
    utils.YeetEventToMonitoringDb("Rating");
    ASSERT_TRUE(DrainWithin(dispatcher, 10s));
  }
  const std::string request = server.Request();
  EXPECT_EQ(request.rfind("POST /api/trackEvent HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_EQ(Body(request), VekoNetworkUtils::EventPayload("Rating"));
  EXPECT_FALSE(log.Contains("Could not log event"));
}

TEST(VekoNetworkUtilsTest, FailedReportsAreLoggedAsTheirKindSays) {
  const std::string base = ClosedPortUrl("");
  platform::Dispatcher dispatcher;
  platform::LogCapture log;
  {
    VekoNetworkUtils utils(dispatcher, base);
    utils.YeetEventToMonitoringDb("level_end");
    // Draining after each report keeps the two failures apart: the first has been handled before
    // the second is sent.
    ASSERT_TRUE(DrainWithin(dispatcher, 10s));
    utils.YeetMessageToAlertsChannel("remote values are wrong");
    ASSERT_TRUE(DrainWithin(dispatcher, 10s));
  }
  // A lost event is an error in the log, while an alert only states whether it succeeded.
  EXPECT_TRUE(log.Contains("Could not log event level_end to monitoring db.", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("alert succeeded? False"));
}

TEST(VekoNetworkUtilsTest, WithoutAMonitoringAddressNothingIsSentAndThatIsSaidOnce) {
  platform::Dispatcher dispatcher;
  platform::LogCapture log;
  {
    VekoNetworkUtils utils(dispatcher, "");
    utils.YeetEventToMonitoringDb("a");
    utils.YeetEventToMonitoringDb("b");
    utils.YeetMessageToAlertsChannel("c");
  }
  EXPECT_EQ(dispatcher.Pending(), 0u);
  int said = 0;
  // Each matching line adds 1, so three calls without an address must still give a single notice.
  for (const auto& line : log.Lines()) said += line.message.find("no monitoring address") != std::string::npos;
  EXPECT_EQ(said, 1);
  // Both the success and the failure text of a post contain this word, so its absence shows that
  // no post was tried.
  EXPECT_FALSE(log.Contains("POST"));
}

}  // namespace
}  // namespace StandardModules
