/*
 * Runs SpeechDispatcher against a speech service on a private socket, and then against sockets
 * where nothing listens or nothing answers. Say hands a message over, WaitIdle tells whether the
 * work was done within the given seconds, and the service's own record shows what arrived. The
 * tests without a service check the warnings, the environment and how soon the dispatcher can be
 * destroyed.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <filesystem>
#include <string>
#include <vector>

#include "PrivateSpeechService.h"
#include "backends/speech/SpeechDispatcher.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace backends {
namespace {

using ::testing::ElementsAre;

class SpeechDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the service reports
    // skipped tests, not failed ones. The tests that need no service use another suite name and
    // still run there.
    if (!service.Started()) GTEST_SKIP() << "no speech-dispatcher of the test's own: " << service.WhyNot();
  }
  testing::PrivateSpeechService service;
};

TEST_F(SpeechDispatcherTest, TheServiceSpeaksTheMessageInItsLanguage) {
  SpeechDispatcher speech(service.Socket());
  speech.Say("Spalte 3: Herz Sieben auf Pik Acht", "de");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  EXPECT_EQ(speech.Delivered(), 1);
  EXPECT_THAT(service.WaitHeard(1), ElementsAre("Spalte 3: Herz Sieben auf Pik Acht"));
  EXPECT_TRUE(service.WaitLanguage("de"));

  speech.Say("Column 3", "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  // The heard list grows over the whole test, so the first message is still in front of the
  // second.
  EXPECT_THAT(service.WaitHeard(2), ElementsAre("Spalte 3: Herz Sieben auf Pik Acht", "Column 3"));
  EXPECT_TRUE(service.WaitLanguage("en"));
}

TEST_F(SpeechDispatcherTest, TheNewestMessageIsTheLastOneSpoken) {
  SpeechDispatcher speech(service.Socket());
  speech.Say("Connected", "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  // Messages faster than the service: the ones in between may be dropped, never the newest, and
  // none comes after it.
  for (int i = 1; i <= 20; ++i) speech.Say("Move " + std::to_string(i), "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  // Gives an empty string while nothing has been heard, since back() on an empty list is
  // undefined.
  const auto last = [this] {
    const auto heard = service.Heard();
    return heard.empty() ? std::string() : heard.back();
  };
  // An idle dispatcher does not mean the service has already recorded the message, so this polls
  // for up to 100 times 50 ms, 5 seconds, and stops as soon as the newest one shows.
  for (int i = 0; i < 100 && last() != "Move 20"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(last(), "Move 20");
  // At most "Connected" and the 20 moves; fewer when some were dropped, more only if one was
  // spoken twice.
  EXPECT_LE(service.Heard().size(), 21u);
}

TEST(SpeechDispatcherWithoutServiceTest, LogsOneLineAndStaysSilent) {
  platform::testing::TempFolder folder;
  int warnings = 0;
  const int listener = platform::Log::AddListener([&warnings](platform::LogLevel level, std::string_view tag, std::string_view) {
    if (level == platform::LogLevel::Warning && tag == "Speech") ++warnings;
  });
  {
    SpeechDispatcher speech((folder / "no-service.sock").string());
    for (int i = 0; i < 3; ++i) {
      speech.Say("Column " + std::to_string(i + 1), "en");
      ASSERT_TRUE(speech.WaitIdle(10.0));
    }
    speech.Silence();
    EXPECT_TRUE(speech.Unavailable());
    EXPECT_EQ(speech.Delivered(), 0);
  }
  platform::Log::RemoveListener(listener);
  // Three messages failed, yet one warning was written. The count is taken after the dispatcher is
  // gone, so a warning from its destructor would be counted as well.
  EXPECT_EQ(warnings, 1);
}

// A service named in the environment is the one used, and none is started in its place.
TEST(SpeechDispatcherWithoutServiceTest, AServiceNamedInTheEnvironmentIsNeverStarted) {
  platform::testing::TempFolder folder;
  const char* before = std::getenv("SPEECHD_ADDRESS");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer only
  // tells whether the variable was set.
  const std::string kept = before ? before : "";
  const std::string socket = (folder / "named.sock").string();
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
  platform::LogCapture log;
  {
    SpeechDispatcher speech;
    speech.Say("Column 1", "en");
    ASSERT_TRUE(speech.WaitIdle(10.0));
    EXPECT_TRUE(speech.Unavailable());
  }
  if (before) setenv("SPEECHD_ADDRESS", kept.c_str(), 1);
  else unsetenv("SPEECHD_ADDRESS");
  EXPECT_FALSE(std::filesystem::exists(socket)) << "a service was started on the named socket";
  bool named = false;
  for (const auto& line : log.Lines()) named = named || line.message.find("Autospawn disabled") != std::string::npos;
  EXPECT_TRUE(named) << "the library was let start a service";
}

// A service that takes the connection and never answers holds the worker, not the game: the
// voice is let go at once when the game ends.
TEST(SpeechDispatcherWithoutServiceTest, AServiceThatNeverAnswersDoesNotHoldTheQuit) {
  platform::testing::TempFolder folder;
  const std::string path = (folder / "mute.sock").string();
  // The socket listens but accept is never called. The kernel completes the connection from the
  // backlog, so the client connects and then waits for a reply that does not come.
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  // The dispatcher lives inside the task, so the future becomes ready only after its destructor
  // has returned. That is the time the 60 seconds below limit.
  auto ended = std::async(std::launch::async, [&path] {
    SpeechDispatcher speech(path);
    speech.Say("Column 1", "en");
    EXPECT_FALSE(speech.WaitIdle(0.5)) << "a service that never answers took the message";
  });
  EXPECT_EQ(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "the quit waited for the service";
  // The worker, let go, ends once the service goes.
  close(listener);
}

}  // namespace
}  // namespace backends
