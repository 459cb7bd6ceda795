#pragma once

#include <string>

namespace backends {

// Main-thread CPU time per frame of the window, summed over a reporting period and written to
// the log as one line per period. Measures the game's own work: polling, the frame, drawing and
// the hand-over to the display; the time spent sleeping or waiting for vsync costs no CPU and
// doesn't count.
class FrameMeter {
 public:
  struct Summary {
    int frames = 0;
    double seconds = 0.0;     // wall time the period covered
    double meanCpuMs = 0.0;   // per frame
    double maxCpuMs = 0.0;
    int presents = 0;         // frames painted and shown; the rest changed nothing on screen
  };

  // periodSeconds <= 0 switches the meter off.
  explicit FrameMeter(double periodSeconds) : period_(periodSeconds) {}
  // The period asked for by FREECELL_FRAME_STATS (seconds), 0 when unset or unreadable.
  static double PeriodFromEnvironment();

  bool Enabled() const { return period_ > 0.0; }
  // One frame's CPU time; `now` is wall time in seconds. Returns true when a period closed, its
  // summary in Last().
  bool Add(double cpuSeconds, double now, bool presented = true);
  const Summary& Last() const { return last_; }
  static std::string Describe(const Summary& summary);

  // CPU time the calling thread has used, in seconds.
  static double ThreadCpuSeconds();
  static double WallSeconds();

 private:
  double period_;
  double start_ = -1.0;
  int frames_ = 0;
  int presents_ = 0;
  double total_ = 0.0;
  double max_ = 0.0;
  Summary last_;
};

}  // namespace backends
