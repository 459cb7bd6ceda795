#pragma once

#include <string>
#include <vector>

namespace game {

// The loading screen's tips; the come-back reminders show them too. The blank that starts the
// eighth is part of the text.
inline std::vector<std::string> LoadingTips() {
  return {"Start with the Aces!",
          "Use the free cells to your advantage!",
          "Free the column first!",
          "You can undo a move!",
          "Be Patient!",
          "Make safe moves first!",
          "You are the solitaire king!",
          " Clear out tableau columns if possible",
          "Have a great day!"};
}

}  // namespace game
