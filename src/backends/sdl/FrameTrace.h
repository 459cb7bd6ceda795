#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace backends {

// One line per frame of the window, for the drawing benchmark: the frame's start in unix time,
// its main-thread CPU time in milliseconds and whether it was presented. Written to the file
// FREECELL_FRAME_TRACE names; off when it is unset.
class FrameTrace {
 public:
  // Opens the file the environment names (nothing when unset or not writable).
  static FrameTrace FromEnvironment();

  bool Enabled() const { return file_ != nullptr; }
  void Add(double unixStart, double cpuSeconds, bool presented);
  static double UnixSeconds();

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace backends
