#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrivateSpeechService.h"
#include "backends/speech/SpeechDispatcher.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace backends {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class SpeechDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_THAT(service.Languages(), Contains("de"));

  speech.Say("Column 3", "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  EXPECT_THAT(service.WaitHeard(2), ElementsAre("Spalte 3: Herz Sieben auf Pik Acht", "Column 3"));
  EXPECT_THAT(service.Languages(), Contains("en"));
}

TEST_F(SpeechDispatcherTest, TheNewestMessageIsTheLastOneSpoken) {
  SpeechDispatcher speech(service.Socket());
  speech.Say("Connected", "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  // Messages faster than the service: the ones in between may be dropped, never the newest, and
  // none comes after it.
  for (int i = 1; i <= 20; ++i) speech.Say("Move " + std::to_string(i), "en");
  ASSERT_TRUE(speech.WaitIdle(10.0));
  const auto last = [this] {
    const auto heard = service.Heard();
    return heard.empty() ? std::string() : heard.back();
  };
  for (int i = 0; i < 100 && last() != "Move 20"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(last(), "Move 20");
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
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace backends
