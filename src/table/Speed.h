#pragma once

namespace table {

// The kinds of card motion, each with its own smoothing time.
enum class Speed {
  Deal = 0,
  Deck = 1,
  Move = 2,
  Undo = 3,
  Hint = 4,
  AutoComplete = 5,
  Solution1x = 6,
  Solution2x = 7,
  Solution3x = 8,
};

}  // namespace table
