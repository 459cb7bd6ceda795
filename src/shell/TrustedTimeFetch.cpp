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
}

std::vector<TimeSource> TrustedTimeFetch::StandardSources(const TimeServers& servers, std::uint64_t seed) {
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
      {"HTTP", [url = servers.httpUrl](std::stop_token) { return VekoTime::GetTimeFromHttp(url); }},
  };
}

TrustedTimeFetch::TrustedTimeFetch(std::vector<TimeSource> sources, DeviceClock deviceNow)
    : sources_(std::move(sources)), deviceNow_(std::move(deviceNow)) {
  if (!deviceNow_) deviceNow_ = [] { return std::chrono::system_clock::now(); };
}

platform::Routine TrustedTimeFetch::SetGameStartedTime(Done done) {
  if (fetching_) co_return;
  fetching_ = true;
  const UtcTime requestedAt = deviceNow_();
  for (const TimeSource& source : sources_) {
    std::optional<BackgroundTask<UtcTime>> task;
    try {
      task.emplace(source.query);
    } catch (const std::exception& e) {
      Log::Error(kTag, "Some issue occurred with " + source.name + ": " + e.what() +
                           ", proceeding to next task. Full stack trace follows:");
      continue;
    }
    co_await platform::WaitUntil([&task] { return task->Done(); });
    try {
      const UtcTime serverTime = task->Get();
      Log::Info(kTag, source.name + " completed successfully!");
      fetching_ = false;
      done(Outcome{true, source.name, serverTime - (deviceNow_() - requestedAt)});
      co_return;
    } catch (const TimeQueryCanceled&) {
      Log::Warning(kTag, source.name + " task was canceled. Proceeding to next task.");
    } catch (const std::exception& e) {
      Log::Error(kTag, source.name + " task encountered some error. Proceeding to next task. Full stack trace follows:");
      Log::Error(kTag, e.what());
    }
  }
  Log::Error(kTag, "Failed to get time from any known source.");
  fetching_ = false;
  done(Outcome{});
}

}  // namespace StandardModules
