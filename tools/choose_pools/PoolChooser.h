#pragma once

#include <ostream>
#include <set>
#include <vector>

#include "solver/Solver.h"

namespace choose_pools {

struct Pools {
  std::vector<int> hard;
  std::vector<int> easy;
  std::vector<int> extraEasy;
};

// Chooses the pools with the solver. Easy and extra-easy deals are solved with one free cell;
// hard deals are solved with four and proved unsolvable with three. The same work limits give
// the same pools on every machine and with any number of threads.
class PoolChooser {
 public:
  PoolChooser(int threads, std::ostream& log) : threads_(threads), log_(log) {}

  // False when the rules can't be met (too few hard deals found); the reason goes to the log.
  bool Choose(Pools& pools);

 private:
  bool ChooseHard(std::vector<int>& hard);
  void ChooseEasy(const std::set<int>& taken, std::vector<int>& easyAscending, std::vector<int>& extraEasy);
  // The first deal from start upward (below end) that is easy and not taken; 0 if none.
  int FirstEasyFrom(int start, int end, const std::set<int>& taken);
  void CheckFixedMembers();

  std::vector<solver::Outcome> Outcomes(const std::vector<int>& deals, int freeCells, std::size_t maxStates,
                                        bool restarts = true);

  int threads_;
  std::ostream& log_;
};

}  // namespace choose_pools
