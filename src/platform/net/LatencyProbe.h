#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>

namespace platform::net {

// How long a TCP connect to a host takes: the game's reachability and latency check. Measure runs
// it here; Start runs it in the background for a caller that polls once per frame.
class LatencyProbe {
 public:
  struct Result {
    std::optional<std::chrono::milliseconds> latency;  // empty when the connect failed
    std::string error;
  };

  static Result Measure(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);

  LatencyProbe() = default;
  // Waits for a probe still running, which ends by its own time-out.
  ~LatencyProbe() = default;

  void Start(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);
  bool IsRunning() const { return pending_.valid(); }
  // The result once the probe has finished; empty while it runs or when none was started.
  std::optional<Result> Poll();

 private:
  std::future<Result> pending_;
};

}  // namespace platform::net
