#include "shell/HangWatchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "shell/AndroidANRInfo.h"
#include "shell/PreemptANRs.h"
#include "shell/WatchedNativeDialog.h"
#include "support/FreshProcess.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

// Waits (on the real clock: the watchdog is a real thread) until the condition holds or the
// limit passes.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 5000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return condition();
}

TEST(HangWatchdog, ReportsOnceWhenTheBeatStandsStillPastTheThreshold) {
  std::atomic<int> hangs{0};
  HangWatchdog watchdog(100ms, [&] { ++hangs; });
  watchdog.Start();
  ASSERT_TRUE(WaitFor([&] { return hangs.load() == 1; }));
  // Still stalled: no second report until the first was sent.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(hangs.load(), 1);
  EXPECT_TRUE(watchdog.ReportPending());
  watchdog.ReportSent();
  ASSERT_TRUE(WaitFor([&] { return hangs.load() == 2; }));
}

TEST(HangWatchdog, StaysQuietWhileTheBeatGoesOn) {
  std::atomic<int> hangs{0};
  HangWatchdog watchdog(500ms, [&] { ++hangs; });
  watchdog.Start();
  const auto end = std::chrono::steady_clock::now() + 1500ms;
  while (std::chrono::steady_clock::now() < end) {
    watchdog.Beat();
    std::this_thread::sleep_for(5ms);
  }
  watchdog.Stop();
  EXPECT_EQ(hangs.load(), 0);
}

TEST(HangWatchdog, AHeldMainThreadIsNoStallUntilReleased) {
  std::atomic<int> hangs{0};
  HangWatchdog watchdog(100ms, [&] { ++hangs; });
  watchdog.Hold();
  watchdog.Start();
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(hangs.load(), 0);
  // Let go and silent again: a stall like any other.
  watchdog.Release();
  ASSERT_TRUE(WaitFor([&] { return hangs.load() == 1; }));
}

TEST(HangWatchdog, StopsPromptlyWithALongThreshold) {
  HangWatchdog watchdog(1h, [] {});
  watchdog.Start();
  EXPECT_TRUE(watchdog.Running());
  watchdog.Stop();
  EXPECT_FALSE(watchdog.Running());
}

// The whole route: a frame that blocks the main thread past the threshold is reported on the
// next frame, through the log and the error report, with what the game was doing.
class PreemptANRsTest : public ::testing::Test {
 protected:
  PreemptANRsTest() {
    preempt = world.Root().CreateChild("PreemptANRs")->AddComponent<PreemptANRs>(150ms);
    world.RunFrame(1.0 / 60);  // starts the watchdog
  }
  test_support::FreshProcess fresh;
  platform::World world;
  PreemptANRs* preempt = nullptr;
};

TEST_F(PreemptANRsTest, AMainThreadBlockedPastTheThresholdIsReportedOnTheNextFrame) {
  platform::LogCapture log;
  AndroidANRInfo::Instance().NewPlayerStatEvent("Level Complete");
  // The main thread stops answering: no frame runs while the watchdog waits.
  ASSERT_TRUE(WaitFor([&] { return world.GetDispatcher().Pending() > 0; }));
  EXPECT_FALSE(log.Contains("ANR reported"));
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(log.Contains("ANR reported", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("ANR found: {\"sceneName\":\"Stage\"", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Level Complete-"));
  EXPECT_FALSE(preempt->Watchdog()->ReportPending());
}

TEST_F(PreemptANRsTest, FramesThatKeepComingAreNeverReported) {
  platform::LogCapture log;
  const auto end = std::chrono::steady_clock::now() + 600ms;
  while (std::chrono::steady_clock::now() < end) {
    world.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(world.GetDispatcher().Pending(), 0u);
  EXPECT_FALSE(log.Contains("ANR"));
}

// A modal system dialog: Show and Ask return once the "player" answered, after `open`.
class ModalDialog : public platform::INativeDialog {
 public:
  explicit ModalDialog(std::chrono::milliseconds open) : open_(open) {}
  void Show(const platform::DialogText&, std::function<void()> onButton) override {
    std::this_thread::sleep_for(open_);
    if (onButton) onButton();
  }
  void Ask(const platform::ChoiceText&, std::function<void()> onConfirm) override {
    std::this_thread::sleep_for(open_);
    if (onConfirm) onConfirm();
  }

 private:
  std::chrono::milliseconds open_;
};

// A dialog open past the threshold is the player reading it, not a hang, when it is shown the
// way the game shows it; the same dialog unwatched is taken for one.
TEST_F(PreemptANRsTest, AModalDialogOpenPastTheThresholdIsNoHangWhenWatched) {
  ModalDialog modal(600ms);
  WatchedNativeDialog watched(modal, *preempt->Watchdog());
  const struct {
    platform::INativeDialog* dialog;
    bool reported;
  } cases[] = {{&watched, false}, {&modal, true}};
  for (const auto& c : cases) {
    platform::LogCapture log;
    int answers = 0;
    c.dialog->Show({"Connection Error", "Please try again!", "OK"}, [&] { ++answers; });
    c.dialog->Ask({"Update", "Update now?", "Update", "Later"}, [&] { ++answers; });
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(log.Contains("ANR reported"), c.reported) << (c.reported ? "unwatched" : "watched");
    world.RunFrame(1.0 / 60);
  }
}

// The answer's own work is watched: a callback that blocks is a hang like any other.
TEST_F(PreemptANRsTest, TheAnswersCallbackIsWatched) {
  ModalDialog modal(0ms);
  WatchedNativeDialog watched(modal, *preempt->Watchdog());
  platform::LogCapture log;
  watched.Show({"Connection Error", "Please try again!", "OK"}, [&] {
    WaitFor([&] { return world.GetDispatcher().Pending() > 0; });
  });
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(log.Contains("ANR reported", platform::LogLevel::Error));
}

}  // namespace
}  // namespace shell
