#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/DataCardResume.h"

namespace control {

// The moves the player undid, for redo to play again: each step is what one undo took back (a
// move with the safe moves home that followed it), the last undone step last. Kept with the game
// it belongs to and the saved move list it follows, so a resume takes it back only onto that table.
class RedoList {
 public:
  using Step = std::vector<table::DataCardResume>;

  void Push(Step step);
  // The most recently undone step, taken off the list; nothing when the list is empty.
  std::optional<Step> Pop();
  void Clear() { steps_.clear(); }
  bool Empty() const { return steps_.empty(); }
  std::size_t Size() const { return steps_.size(); }

  // "game\nmoves\nstep|step|..." with each step in the saved move list's record text; the empty
  // text for an empty list.
  std::string ToText(const std::string& game, const std::string& moves) const;
  // The list of a stored text, when it belongs to this game and follows exactly this saved move
  // list; else (another game, other moves, an unreadable text) an empty list.
  static RedoList FromText(std::string_view text, const std::string& game, const std::string& moves);

 private:
  std::vector<Step> steps_;
};

}  // namespace control
