#pragma once

#include <string>
#include <vector>

// An independent referee for solutions: its own table and its own reading of the rules, sharing
// nothing with the solver but the deal. Moves are the solver's text lines "SRC DST COUNT".
class TableChecker {
 public:
  TableChecker(int dealNumber, int freeCells);

  // Plays one move; false (with Error() set, table unchanged) when the rules forbid it.
  bool Play(const std::string& line);
  bool AllHome() const;
  const std::string& Error() const { return error_; }

 private:
  struct Card {
    int rank;
    int suit;
    bool red() const { return suit < 2; }
  };

  bool Fail(const std::string& why);
  int MaxRun(bool toEmptyColumn) const;

  std::vector<std::vector<Card>> columns_;
  std::vector<std::vector<Card>> cells_;  // each holds zero or one card
  int foundation_[4] = {0, 0, 0, 0};
  std::string error_;
};
