#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/world/Routine.h"
#include "shell/TimeServers.h"
#include "shell/VekoTime.h"

namespace StandardModules {

// One time source: a blocking query that throws when it fails.
struct TimeSource {
  std::string name;
  std::function<UtcTime(std::stop_token)> query;
};

// Finds the game-start time from which the trusted clock counts: the sources are tried in order,
// each on a background thread that the routine waits for through the frame loop, and only the
// routine (on the main thread) hands the outcome on.
class TrustedTimeFetch {
 public:
  static constexpr const char* kTag = "VekoTime";

  struct Outcome {
    bool success = false;
    std::string source;
    // The server's time carried forward by the time gone by since its answer came, so that it
    // names the moment the outcome is handed on.
    UtcTime trustedNow{};
  };
  using Done = std::function<void(const Outcome&)>;
  // A monotonic clock: the time between an answer and its hand-over must not follow the device
  // clock, which the player may move meanwhile.
  using Elapsed = std::function<std::chrono::steady_clock::time_point()>;

  // "NIST", "NTP" and "HTTP" on these servers. The daytime query draws its servers from a random
  // source of its own, seeded here, so that the background thread shares nothing.
  static std::vector<TimeSource> StandardSources(const TimeServers& servers, std::uint64_t seed);

  explicit TrustedTimeFetch(std::vector<TimeSource> sources, Elapsed elapsed = {});

  bool IsFetching() const { return fetching_; }

  // The routine; does nothing while a fetch is running. `done` runs once, on the main thread.
  // The routine's owner must keep this object alive.
  platform::Routine SetGameStartedTime(Done done);

 private:
  std::vector<TimeSource> sources_;
  Elapsed elapsed_;
  bool fetching_ = false;
};

}  // namespace StandardModules
