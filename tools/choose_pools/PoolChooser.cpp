/*
 * Fills the deal pools by running solver searches over ranges of deal numbers and keeping those
 * whose outcome fits, placed between fixed first and last members. Choose sets the order: the
 * fixed members are checked, the hard deals picked, then the easy ones from what the hard pool
 * left free, and last the sizes are verified. The searches all go through Outcomes, which returns
 * results in input order, so the choice doesn't depend on which search finishes first.
 */
#include "PoolChooser.h"

#include <algorithm>
#include <cstdint>

#include "PoolRules.h"
#include "solver/BatchSolver.h"

namespace choose_pools {
namespace {

// Work limits of the classification; part of what makes the output reproducible.
constexpr std::size_t kHardProofStates = 1'000'000;
// Deals the first three-cell search gave up on get one long search each, then a longer one on
// fewer threads (it needs about 2 GB).
constexpr std::size_t kHardRetryStates = 8'000'000;
constexpr std::size_t kHardLastRetryStates = 40'000'000;
constexpr int kLastRetryThreads = 2;
constexpr std::size_t kSolveStates = 4'000'000;
// A deal not solved within this budget is simply passed over, so changing the number changes which
// deals are picked.
constexpr std::size_t kEasyStates = 200'000;

// The ends are exclusive. Easy picks stop below 31185, the first of the closing easy members, and
// extra-easy picks begin at 31317, just past the last of them.
constexpr int kEasyRangeEnd = 31185;
constexpr int kExtraEasyRangeBegin = 31317;
constexpr int kExtraEasyRangeEnd = 64000;

// Order for the extra-easy pool's middle: a fixed scramble of the deal numbers.
std::uint64_t Scramble(int deal) {
  // The arithmetic is unsigned, so overflow wraps in a defined way. Each step can be reversed, so
  // two different deals never get the same key and the sorted order has no ties.
  std::uint64_t z = static_cast<std::uint64_t>(deal) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::vector<int> Concat(std::initializer_list<const std::vector<int>*> parts) {
  std::vector<int> all;
  for (const auto* part : parts) all.insert(all.end(), part->begin(), part->end());
  return all;
}

}  // namespace

// The result vector has its full size before the search starts and the callback writes by index,
// so outcomes[i] belongs to deals[i] in whatever order the solver reports.
std::vector<solver::Outcome> PoolChooser::Outcomes(const std::vector<int>& deals, int freeCells, std::size_t maxStates,
                                                   bool restarts) {
  solver::SolverOptions options;
  options.freeCells = freeCells;
  options.maxStates = maxStates;
  options.shorten = false;
  options.restarts = restarts;
  std::vector<solver::Outcome> outcomes(deals.size());
  solver::BatchSolver::SolveDeals(deals, options, threads_, [&](std::size_t i, int, const solver::SolveResult& r) {
    outcomes[i] = r.outcome;
  });
  return outcomes;
}

// Only reports: a fixed member that breaks the rule stays in its pool. A search that gave up is
// logged as well, so a line here doesn't always mean the rule was disproved.
void PoolChooser::CheckFixedMembers() {
  const auto hard = Concat({&FixedMembers::hardFirst, &FixedMembers::hardLast});
  const auto with3 = Outcomes(hard, 3, kSolveStates);
  const auto with4 = Outcomes(hard, 4, kSolveStates);
  for (std::size_t i = 0; i < hard.size(); ++i) {
    if (with3[i] != solver::Outcome::Unsolvable || with4[i] != solver::Outcome::Solved) {
      log_ << "given hard deal " << hard[i] << " does not follow the rule: three cells "
           << solver::OutcomeName(with3[i]) << ", four cells " << solver::OutcomeName(with4[i]) << " (kept)\n";
    }
  }
  const auto easy = Concat({&FixedMembers::easyFirst, &FixedMembers::easyLast, &FixedMembers::extraEasyFirst,
                            &FixedMembers::extraEasyLast});
  const auto with1 = Outcomes(easy, 1, kSolveStates);
  for (std::size_t i = 0; i < easy.size(); ++i) {
    if (with1[i] != solver::Outcome::Solved) {
      log_ << "given easy deal " << easy[i] << " does not follow the rule: one cell " << solver::OutcomeName(with1[i])
           << " (kept)\n";
    }
  }
}

bool PoolChooser::ChooseHard(std::vector<int>& hard) {
  const int begin = FixedMembers::hardFirst.back() + 1;
  const int end = FixedMembers::hardLast.front();
  // With the present lists this is 419 - 6 - 4 = 409 deals, sought from 599 to 63498.
  const std::size_t wanted = kHardSize - FixedMembers::hardFirst.size() - FixedMembers::hardLast.size();
  std::vector<int> deals;
  for (int d = begin; d < end; ++d) deals.push_back(d);
  log_ << "three-cell search of deals " << begin << " to " << end - 1 << "\n";
  const auto with3 = Outcomes(deals, 3, kHardProofStates);
  std::vector<int> candidates;
  std::vector<int> undecided;
  // Deals solved with three cells drop out here; those the search gave up on are neither accepted
  // nor rejected yet.
  for (std::size_t i = 0; i < deals.size(); ++i) {
    if (with3[i] == solver::Outcome::Unsolvable) candidates.push_back(deals[i]);
    if (with3[i] == solver::Outcome::GaveUp) undecided.push_back(deals[i]);
  }
  log_ << "unsolvable with three cells: " << candidates.size() << "; searched again at length: " << undecided.size() << "\n";
  for (const auto& [states, threads] : {std::pair{kHardRetryStates, threads_}, std::pair{kHardLastRetryStates, kLastRetryThreads}}) {
    const int saved = threads_;
    // Outcomes takes its thread count from the member, so it is lowered for this round and put
    // back afterwards. The minimum keeps the last round from using more threads than the caller
    // allowed.
    threads_ = std::min(threads, saved);
    const auto retried = Outcomes(undecided, 3, states, false);
    threads_ = saved;
    std::vector<int> still;
    for (std::size_t i = 0; i < undecided.size(); ++i) {
      log_ << "  " << undecided[i] << " with three cells in " << states << " positions: " << solver::OutcomeName(retried[i]) << "\n";
      if (retried[i] == solver::Outcome::Unsolvable) candidates.push_back(undecided[i]);
      if (retried[i] == solver::Outcome::GaveUp) still.push_back(undecided[i]);
    }
    // Only deals still open go on to the longer round. Those left after the last round are
    // dropped, since hard needs a proof, not a failed search.
    undecided = still;
  }
  // The retries appended their finds at the end. Ascending order matters because the list is later
  // cut to the lowest numbers.
  std::sort(candidates.begin(), candidates.end());
  const auto with4 = Outcomes(candidates, 4, kSolveStates);
  std::vector<int> found;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (with4[i] == solver::Outcome::Solved) found.push_back(candidates[i]);
  }
  log_ << "hard deals found between the fixed ends: " << found.size() << " (" << wanted << " needed)\n";
  if (found.size() < wanted) return false;
  found.resize(wanted);
  hard = Concat({&FixedMembers::hardFirst, &found, &FixedMembers::hardLast});
  return true;
}

// The batch size affects speed, not the answer. With 8 threads and start 1530 the first batch is
// 1530 to 1537; if 1533 and 1536 are both solved, 1533 is returned.
int PoolChooser::FirstEasyFrom(int start, int end, const std::set<int>& taken) {
  // Looked at in small parallel batches; the first easy one in deal order wins.
  const int batch = std::max(threads_, 1);
  for (int from = start; from < end; from += batch) {
    std::vector<int> deals;
    for (int d = from; d < std::min(from + batch, end); ++d) {
      if (!taken.contains(d)) deals.push_back(d);
    }
    const auto with1 = Outcomes(deals, 1, kEasyStates);
    for (std::size_t i = 0; i < deals.size(); ++i) {
      if (with1[i] == solver::Outcome::Solved) return deals[i];
    }
  }
  return 0;
}

void PoolChooser::ChooseEasy(const std::set<int>& takenByHard, std::vector<int>& easyAscending,
                             std::vector<int>& extraEasy) {
  std::set<int> taken = takenByHard;
  // The extra-easy members are reserved too: 5152 and 9998, for example, lie inside the easy range
  // and could otherwise be picked a second time.
  for (const auto* part : {&FixedMembers::easyFirst, &FixedMembers::easyLast, &FixedMembers::extraEasyFirst,
                           &FixedMembers::extraEasyLast}) {
    taken.insert(part->begin(), part->end());
  }
  // Spread over the ranges rather than bunched at their starts.
  const int easyBegin = FixedMembers::easyFirst.back() + 1;
  const int easyPicks = kEasyAscendingSize - static_cast<int>(FixedMembers::easyFirst.size() + FixedMembers::easyLast.size());
  std::vector<int> easyChosen;
  for (int k = 0; k < easyPicks; ++k) {
    // Multiplying before dividing keeps the starts evenly spread. With 61 picks from 1530 to 31185
    // the second start is 1530 + 29655 / 61 = 2016.
    const int start = easyBegin + k * (kEasyRangeEnd - easyBegin) / easyPicks;
    const int deal = FirstEasyFrom(start, kEasyRangeEnd, taken);
    // A stretch without an easy deal leaves the list one short, which Choose detects by its size
    // check.
    if (deal == 0) continue;
    easyChosen.push_back(deal);
    taken.insert(deal);
  }
  std::sort(easyChosen.begin(), easyChosen.end());
  easyAscending = Concat({&FixedMembers::easyFirst, &easyChosen, &FixedMembers::easyLast});

  const int extraPicks = kExtraEasySize - static_cast<int>(FixedMembers::extraEasyFirst.size() +
                                                           FixedMembers::extraEasyLast.size() + easyAscending.size());
  // The extra-easy middle takes in the whole ascending list, fixed members included, which leaves
  // 128 - 6 - 4 - 69 = 49 further picks.
  std::vector<int> middle = easyAscending;
  for (int k = 0; k < extraPicks; ++k) {
    const int start = kExtraEasyRangeBegin + k * (kExtraEasyRangeEnd - kExtraEasyRangeBegin) / extraPicks;
    const int deal = FirstEasyFrom(start, kExtraEasyRangeEnd, taken);
    if (deal == 0) continue;
    middle.push_back(deal);
    taken.insert(deal);
  }
  // Mixes the two ranges, while the fixed ends are added afterwards and keep their places.
  std::sort(middle.begin(), middle.end(), [](int a, int b) { return Scramble(a) < Scramble(b); });
  extraEasy = Concat({&FixedMembers::extraEasyFirst, &middle, &FixedMembers::extraEasyLast});
}

// On false the pools may already be partly filled, so the caller must not use them.
bool PoolChooser::Choose(Pools& pools) {
  CheckFixedMembers();
  if (!ChooseHard(pools.hard)) return false;
  std::vector<int> easyAscending;
  ChooseEasy(std::set<int>(pools.hard.begin(), pools.hard.end()), easyAscending, pools.extraEasy);
  if (easyAscending.size() != static_cast<std::size_t>(kEasyAscendingSize) ||
      pools.extraEasy.size() != static_cast<std::size_t>(kExtraEasySize)) {
    log_ << "not enough easy deals found\n";
    return false;
  }
  // This gives 69 + 128 = 197 entries. The ascending deals occur twice, because the extra-easy
  // pool holds them as well.
  pools.easy = Concat({&easyAscending, &pools.extraEasy});
  return true;
}

}  // namespace choose_pools
