/*
 * Asks a list of time sources one after another until one answers, without blocking the frame
 * loop. Each query runs in a BackgroundTask that returns the server's time with its arrival
 * moment, and the coroutine waits for it, corrects the time for the wait and calls `done`. A
 * source that can't be started, is cancelled or throws only moves the loop on to the next one. The
 * fetching flag keeps two runs from overlapping.
 */
#include "shell/TrustedTimeFetch.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/BackgroundTask.h"

namespace StandardModules {

namespace {

using platform::Log;

// A server's time and the moment it came, on the monotonic clock.
struct Answer {
  UtcTime time;
  std::chrono::steady_clock::time_point arrivedAt;
};

}  // namespace

std::vector<TimeSource> TrustedTimeFetch::StandardSources(const TimeServers& servers, std::uint64_t seed) {
  // Shared because std::function needs a copyable callable: every copy of the query draws on the
  // same generator, which lives as long as the last copy.
  auto random = std::make_shared<platform::Random>(seed);
  return {
      {"NIST",
       [list = servers.daytime, port = servers.daytimePort, random](std::stop_token stop) {
         return VekoTime::GetTimeFromNistServer(list, *random, port, stop);
       }},
      {"NTP",
       [list = servers.ntp, port = servers.ntpPort](std::stop_token stop) {
         return VekoTime::GetTimeFromNtpServer(list, port, stop);
       }},
      {"HTTP", [url = servers.httpUrl](std::stop_token stop) { return VekoTime::GetTimeFromHttp(url, stop); }},
  };
}

TrustedTimeFetch::TrustedTimeFetch(std::vector<TimeSource> sources, Elapsed elapsed)
    : sources_(std::move(sources)), elapsed_(std::move(elapsed)) {
  if (!elapsed_) elapsed_ = [] { return std::chrono::steady_clock::now(); };
}

platform::Routine TrustedTimeFetch::SetGameStartedTime(Done done) {
  // A call made during a running fetch ends here, and its `done` is not called.
  if (fetching_) co_return;
  fetching_ = true;
  for (const TimeSource& source : sources_) {
    // Declared outside the try block so that the task outlives its construction and is still there
    // for the wait and for Get.
    std::optional<BackgroundTask<Answer>> task;
    try {
      // The query and the clock are captured as copies, so the task doesn't reach into this
      // object's members. The arrival is stamped right after the query returns, before the wait
      // for the next frame.
      task.emplace([query = source.query, elapsed = elapsed_](std::stop_token stop) {
        const UtcTime time = query(stop);
        return Answer{time, elapsed()};
      });
    } catch (const std::exception& e) {
      Log::Error(kTag, "Some issue occurred with " + source.name + ": " + e.what() +
                           ", proceeding to next task. Full stack trace follows:");
      continue;
    }
    co_await platform::WaitUntil([&task] { return task->Done(); });
    try {
      const Answer answer = task->Get();
      Log::Info(kTag, source.name + " completed successfully!");
      // Cleared before `done`, so that the callback sees the fetch as over and may begin another.
      fetching_ = false;
      // A server time of 12:00:00 that arrived 0.25 s before this frame is handed on as
      // 12:00:00.25.
      const auto sinceAnswer = std::chrono::duration_cast<UtcTime::duration>(elapsed_() - answer.arrivedAt);
      done(Outcome{true, source.name, answer.time + sinceAnswer});
      co_return;
    } catch (const TimeQueryCanceled&) {
      Log::Debug(kTag, source.name + " task was canceled. Proceeding to next task.");
    } catch (const std::exception& e) {
      // Offline, every source fails: the start says so once; the reasons are for the log file.
      Log::Debug(kTag, source.name + " task encountered some error. Proceeding to next task. Full stack trace follows:");
      Log::Debug(kTag, e.what());
    }
  }
  // Reached when no source gave a time, which includes an empty list; the default Outcome has
  // success false.
  Log::Debug(kTag, "Failed to get time from any known source.");
  fetching_ = false;
  done(Outcome{});
}

}  // namespace StandardModules
