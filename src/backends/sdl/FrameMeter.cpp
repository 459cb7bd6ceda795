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
  return (end && *end == '\0' && seconds > 0.0) ? seconds : 0.0;
}

bool FrameMeter::Add(double cpuSeconds, double now) {
  if (!Enabled()) return false;
  if (start_ < 0.0) start_ = now;
  ++frames_;
  total_ += cpuSeconds;
  max_ = std::max(max_, cpuSeconds);
  if (now - start_ < period_) return false;
  last_ = {frames_, now - start_, 1000.0 * total_ / frames_, 1000.0 * max_};
  start_ = now;
  frames_ = 0;
  total_ = 0.0;
  max_ = 0.0;
  return true;
}

std::string FrameMeter::Describe(const Summary& s) {
  char line[160];
  std::snprintf(line, sizeof line, "frames %d in %.2f s (%.1f per second); cpu per frame mean %.3f ms, max %.3f ms",
                s.frames, s.seconds, s.seconds > 0.0 ? s.frames / s.seconds : 0.0, s.meanCpuMs, s.maxCpuMs);
  return line;
}

double FrameMeter::ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double FrameMeter::WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace backends
