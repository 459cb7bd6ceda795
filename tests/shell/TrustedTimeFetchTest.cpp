/*
 * Tests the routine that asks a list of time sources in turn and hands the outcome to a callback.
 * The sources work in the background while the world's frames advance the routine, so Run keeps
 * stepping frames until the callback arrives. Sources made of lambdas count their calls, and a
 * replaceable monotonic clock makes the carried-forward time exact. One test puts the standard
 * sources on loopback servers, and the last checks the product's server lists.
 */
#include "shell/TrustedTimeFetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/Log.h"
#include "support/LocalHttpServer.h"
#include "platform/world/World.h"
#include "shell/LoopbackTimeServers.h"
#include "shell/TestTimes.h"

namespace StandardModules {
namespace {

using namespace std::chrono;
using shell::testing::DaytimeServer;
using shell::testing::NtpReply;
using shell::testing::NtpServer;
using shell::testing::Utc;

// Runs the routine on a world until it calls back; the background work sets the pace, so each
// frame also gives it a moment of real time (the limit only stops a broken test).
class TrustedTimeFetchTest : public ::testing::Test {
 protected:
  // Gives an empty optional when no callback came within 3000 frames, at least 15 s of real time,
  // so callers assert on the result before reading it.
  std::optional<TrustedTimeFetch::Outcome> Run(TrustedTimeFetch& fetch) {
    std::optional<TrustedTimeFetch::Outcome> outcome;
    world.StartRoutine(owner, fetch.SetGameStartedTime([&](const TrustedTimeFetch::Outcome& o) {
      // The outcome is written without a lock, which holds only while the callback comes on the
      // thread that advances the world.
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      outcome = o;
    }));
    for (int frame = 0; frame < 3000 && !outcome; ++frame) {
      world.Advance(world.FrameStep());
      std::this_thread::sleep_for(5ms);
    }
    return outcome;
  }

  // Declared before owner, whose initialiser uses it: members are initialised in order of
  // declaration.
  platform::World world;
  platform::Node& owner = *world.Root().CreateChild("app");
  std::thread::id mainThread = std::this_thread::get_id();
};

// The counter is captured by reference and raised from background work, so it is atomic and tests
// declare it before the fetch that uses it.
TimeSource Fails(const char* name, std::atomic<int>& calls) {
  return {name, [&calls](std::stop_token) -> UtcTime {
            // Counted before the throw, so a failed attempt still shows as a call.
            ++calls;
            throw std::runtime_error("no route");
          }};
}

TimeSource Gives(const char* name, UtcTime time, std::atomic<int>& calls) {
  return {name, [&calls, time](std::stop_token) {
            ++calls;
            return time;
          }};
}

TEST_F(TrustedTimeFetchTest, SourcesAreTriedInOrderAndTheFirstSuccessWins) {
  std::atomic<int> nist = 0, ntp = 0, http = 0;
  // The HTTP source would give 1999, so a wrong winner would show in the time as well as in the
  // call counts.
  TrustedTimeFetch fetch({Fails("NIST", nist), Gives("NTP", Utc(2022, 1, 27, 13, 9, 15), ntp),
                          Gives("HTTP", Utc(1999, 1, 1, 0, 0, 0), http)});
  platform::LogCapture log;
  auto outcome = Run(fetch);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->success);
  EXPECT_EQ(outcome->source, "NTP");
  EXPECT_EQ(nist.load(), 1);
  EXPECT_EQ(ntp.load(), 1);
  EXPECT_EQ(http.load(), 0);
  EXPECT_TRUE(log.Contains("NIST task encountered some error. Proceeding to next task. Full stack trace follows:"));
  EXPECT_TRUE(log.Contains("no route"));
  EXPECT_TRUE(log.Contains("NTP completed successfully!"));
  EXPECT_FALSE(fetch.IsFetching());
}

TEST_F(TrustedTimeFetchTest, TheServerTimeIsCarriedForwardToTheHandOver) {
  // 30 s pass on the monotonic clock between the answer and the frame that hands it on.
  std::atomic<int> reads = 0;
  const auto start = steady_clock::time_point{} + hours(5);
  // The injected clock gives start on its first read and start + 30 s on its second, so 12:30:45
  // is handed over as 12:31:15.
  TrustedTimeFetch fetch({{"NIST", [](std::stop_token) { return Utc(2024, 1, 15, 12, 30, 45); }}},
                         [&reads, start] { return start + seconds(30) * (reads++); });
  auto outcome = Run(fetch);
  ASSERT_TRUE(outcome && outcome->success);
  // Exactly two reads: one for the moment of the answer, one for the hand-over. A further read
  // would move this clock another 30 s.
  EXPECT_EQ(reads.load(), 2);
  EXPECT_EQ(outcome->trustedNow, Utc(2024, 1, 15, 12, 31, 15));
}

TEST_F(TrustedTimeFetchTest, WhenAllFailTheOutcomeIsAFailureAndSaysSo) {
  std::atomic<int> a = 0, b = 0, c = 0;
  // The third source ends by cancellation instead of an error: it is logged in other words, but
  // the routine treats it as one more source without a time.
  TrustedTimeFetch fetch({Fails("NIST", a), Fails("NTP", b), {"HTTP", [&c](std::stop_token) -> UtcTime {
                                                               ++c;
                                                               throw TimeQueryCanceled();
                                                             }}});
  platform::LogCapture log;
  auto outcome = Run(fetch);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->success);
  EXPECT_EQ(a + b + c, 3);
  EXPECT_TRUE(log.Contains("HTTP task was canceled. Proceeding to next task."));
  EXPECT_TRUE(log.Contains("Failed to get time from any known source."));
}

TEST_F(TrustedTimeFetchTest, ASecondStartWhileFetchingDoesNothing) {
  std::atomic<bool> release = false;
  std::atomic<int> calls = 0;
  // Holds the first fetch open until the test releases it. It also leaves on a stop request, so an
  // early end of the test does not depend on the release.
  TrustedTimeFetch fetch({{"NIST", [&](std::stop_token stop) {
                             ++calls;
                             while (!release && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
                             return Utc(2024, 1, 1, 0, 0, 0);
                           }}});
  int done = 0;
  world.StartRoutine(owner, fetch.SetGameStartedTime([&](const auto&) { ++done; }));
  world.Advance(0.1);
  EXPECT_TRUE(fetch.IsFetching());
  // This callback would add 100, so a final count of 1 proves that only the first one ran.
  world.StartRoutine(owner, fetch.SetGameStartedTime([&](const auto&) { done += 100; }));
  release = true;
  for (int frame = 0; frame < 3000 && done == 0; ++frame) {
    world.Advance(world.FrameStep());
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(calls.load(), 1);
}

// The real queries on loopback servers: the daytime servers all report bad health, the NTP
// server answers, and the HTTP server is never asked.
TEST_F(TrustedTimeFetchTest, TheStandardSourcesOnLoopbackServers) {
  // The first server is given port 0 and reports the port it got; the others take the same port on
  // their own loopback addresses, because TimeServers holds one port for the whole daytime list.
  DaytimeServer first("127.0.0.1", 0, "\n60324 24-01-15 12:30:45 00 0 1  45.0 UTC(NIST) *\n");
  DaytimeServer second("127.0.0.2", first.Port(), "\n60324 24-01-15 12:30:45 00 0 1  45.0 UTC(NIST) *\n");
  DaytimeServer third("127.0.0.3", first.Port(), "\n60324 24-01-15 12:30:45 00 0 1  45.0 UTC(NIST) *\n");
  NtpServer ntp("127.0.0.1", NtpReply({0xE5, 0x9D, 0x17, 0xFB, 0x9D, 0xDE, 0xF8, 0x39}));
  // A date in 2099 would stand out if the HTTP source were used.
  platform::testing::LocalHttpServer http("HTTP/1.1 200 OK\r\nDate: Thu, 01 Jan 2099 00:00:00 GMT\r\n\r\n");

  TimeServers servers;
  servers.daytime = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
  servers.daytimePort = first.Port();
  servers.ntp = {"127.0.0.1"};
  servers.ntpPort = ntp.Port();
  servers.httpUrl = http.Url("/");
  // On a frozen clock no time passes between answer and hand-over, so the result equals the NTP
  // time to the millisecond.
  const auto frozen = steady_clock::now();
  TrustedTimeFetch fetch(TrustedTimeFetch::StandardSources(servers, 11), [frozen] { return frozen; });

  auto outcome = Run(fetch);
  ASSERT_TRUE(outcome && outcome->success);
  EXPECT_EQ(outcome->source, "NTP");
  EXPECT_EQ(outcome->trustedNow, Utc(2022, 1, 27, 13, 9, 15, 616));
  // The connections are summed, so the check does not depend on the order in which the three are
  // asked.
  EXPECT_EQ(first.Connections() + second.Connections() + third.Connections(), 3);
  EXPECT_EQ(ntp.Requests().size(), 1u);
  EXPECT_TRUE(http.Request().empty());
}

// A daytime list shorter than the number asked would make the query throw before it contacts a
// server, and so would an empty NTP list. 13 and 123 are the standard ports of the two protocols.
TEST(TimeServersTest, TheProductListsAreWhatTheQueriesNeed) {
  const TimeServers servers = TimeServers::Product();
  EXPECT_GE(servers.daytime.size(), static_cast<std::size_t>(VekoTime::kDaytimeServersAsked));
  EXPECT_FALSE(servers.ntp.empty());
  EXPECT_EQ(servers.daytimePort, 13);
  EXPECT_EQ(servers.ntpPort, 123);
  // rfind from position 0 gives 0 only when the text starts with the prefix.
  EXPECT_EQ(servers.httpUrl.rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace StandardModules
