#pragma once

#include <chrono>

namespace platform {

// Seconds on a monotonic scale; the world reads it once per frame.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
};

// The machine's steady clock, counted from construction.
class RealClock : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to; tests and the headless world run on it.
class VirtualClock : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace platform
