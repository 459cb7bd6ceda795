#pragma once

#include <optional>

#include "platform/input/Keys.h"
#include "solver/Move.h"

namespace control {
class IHUDGameActions;
}

namespace ui {

// Play with the keys: a place is named by 1-8 (columns), A-D or Q/W/E/R (free cells) and H (the
// foundations). The first name selects a place with cards, the second moves from it there;
// Space taps the selected card; naming the selected place again lets it go.
class KeyboardPlay {
 public:
  // The place a key names, or nothing.
  static std::optional<solver::Place> PlaceOf(platform::Key key);

  // True when the key was taken for play. H with nothing selected is left to the hint.
  bool OnKey(const platform::KeyEvent& event, control::IHUDGameActions& game);
  // Lets the selection go (the table changed under it, a window opened).
  void Clear(control::IHUDGameActions* game);
  const std::optional<solver::Place>& Selected() const { return selected_; }

 private:
  std::optional<solver::Place> selected_;
};

}  // namespace ui
