/*
 * Writes one text line per frame to a file named by the environment, and does nothing when no file
 * is open.
 */
#include "backends/sdl/FrameTrace.h"

#include <cstdlib>
#include <ctime>

namespace backends {

FrameTrace FrameTrace::FromEnvironment() {
  FrameTrace trace;
  const char* path = std::getenv("FREECELL_FRAME_TRACE");
  // Opening empties an existing file; a failed open leaves file_ null, which turns Add off.
  if (path && *path) trace.file_.reset(std::fopen(path, "w"));
  return trace;
}

void FrameTrace::Add(double unixStart, double cpuSeconds, bool presented) {
  if (!file_) return;
  std::fprintf(file_.get(), "%.4f %.3f %d\n", unixStart, cpuSeconds * 1000.0, presented ? 1 : 0);
}

double FrameTrace::UnixSeconds() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace backends
