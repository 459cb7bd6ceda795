#pragma once

#include "table/SmoothMovementManager.h"

namespace ui {

// What the HUD asks of the game controller beyond its HUD actions: the difficulty of random
// deals, whether a hint exists, the numbered deal, auto-complete and the hint playback controls.
class IHUDGameActions {
 public:
  virtual ~IHUDGameActions() = default;
  virtual int GetDifficulty() const = 0;
  virtual void SetDifficulty(int difficulty) = 0;
  virtual bool HasHint() const = 0;
  // Deals the deal number typed into the numbered-deal window (customSeed).
  virtual void NumberedNewGame() = 0;
  virtual void OnAuto() = 0;
  virtual void PauseSolution() = 0;
  // Resumes hint playback at one of the solution speeds.
  virtual void ResumeSolution(table::Speed speed) = 0;
};

}  // namespace ui
