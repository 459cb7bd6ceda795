/*
 * Sums CPU time per frame and, once a period of wall time has passed, turns the sums into a
 * summary and starts afresh. The caller passes Add the difference of two ThreadCpuSeconds readings
 * and reads Last when it returns true.
 */
#include "backends/sdl/FrameMeter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace backends {

double FrameMeter::PeriodFromEnvironment() {
  const char* text = std::getenv("FREECELL_FRAME_STATS");
  if (!text || !*text) return 0.0;
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  // The whole text must be a number: "5" gives 5, "5s" gives 0.
  return (end && *end == '\0' && seconds > 0.0) ? seconds : 0.0;
}

bool FrameMeter::Add(double cpuSeconds, double now, bool presented) {
  if (!Enabled()) return false;
  if (start_ < 0.0) start_ = now;
  ++frames_;
  if (presented) ++presents_;
  total_ += cpuSeconds;
  max_ = std::max(max_, cpuSeconds);
  if (now - start_ < period_) return false;
  // The frame that closes the period is already counted, so frames_ is at least 1 and the mean
  // can't divide by zero.
  last_ = {frames_, now - start_, 1000.0 * total_ / frames_, 1000.0 * max_, presents_};
  start_ = now;
  frames_ = 0;
  presents_ = 0;
  total_ = 0.0;
  max_ = 0.0;
  return true;
}

std::string FrameMeter::Describe(const Summary& s) {
  char line[200];
  const double perSecond = s.seconds > 0.0 ? 1.0 / s.seconds : 0.0;
  std::snprintf(line, sizeof line,
                "frames %d in %.2f s (%.1f per second); cpu per frame mean %.3f ms, max %.3f ms; presents %d (%.1f "
                "per second)",
                s.frames, s.seconds, s.frames * perSecond, s.meanCpuMs, s.maxCpuMs, s.presents, s.presents * perSecond);
  return line;
}

double FrameMeter::ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double FrameMeter::WallSeconds() {
  timespec t{};
  // This clock doesn't jump when the system time is set.
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace backends
