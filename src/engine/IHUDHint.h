#pragma once

namespace SolitaireEngine {

// The HUD's capacity message, shown when a run is longer than the free space can carry. The HUD
// implements it; the rules call it with the run length and the capacity.
class IHUDHint {
 public:
  virtual ~IHUDHint() = default;
  virtual void ShowHint(int moveCard, int freeCard) = 0;
};

}  // namespace SolitaireEngine
