#pragma once

#include "platform/world/Behaviour.h"

namespace table {

// Keeps the felt (the node it is on) a square that covers the whole canvas, whatever the window's
// shape: a 21:9 landscape window is wider than the reference canvas. No larger, as every pixel of
// it is painted in each frame that is drawn.
class FeltFit : public platform::Behaviour {
 public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace table
