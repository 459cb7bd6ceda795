#pragma once

#include "table/ITableHUD.h"

namespace control {

// The HUD as the game controller drives it: the table's display operations plus the three status
// numbers and the whole layout.
class IStageHUD : public table::ITableHUD {
 public:
  virtual void SetMove(int moves) = 0;
  virtual void SetTime(int seconds) = 0;
  virtual void SetScore(int score) = 0;
  virtual void ResetStatusBars() = 0;
  virtual void VisibleLayout(bool visible) = 0;
};

}  // namespace control
