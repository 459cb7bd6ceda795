#pragma once

#include <optional>

namespace shell {

// The latency probe of start-up: started once, then polled each frame until it has finished.
class IStartupPing {
 public:
  struct Result {
    bool answered = false;  // false: the address could not be reached
    double milliseconds = 0.0;
  };

  virtual ~IStartupPing() = default;
  virtual void Start() = 0;
  // Empty while it runs.
  virtual std::optional<Result> Poll() = 0;
};

}  // namespace shell
