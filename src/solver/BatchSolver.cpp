/*
 * Spreads deals over worker threads that claim indices from a shared counter, solve, and store
 * each result in the slot of its index. The calling thread walks the slots in order, waits for
 * each to fill and passes it on. One mutex guards the slots, and a condition variable announces a
 * filled one.
 */
#include "solver/BatchSolver.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Log.h"

namespace solver {
namespace {

constexpr const char* kTag = "BatchSolver";

SolveResult SolveOne(Solver& solver, int deal, const SolverOptions& options, const BatchSolver::SolveFunction& solve) {
  try {
    return solve ? solve(solver, deal, options) : solver.SolveDeal(deal, options);
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, "deal " + std::to_string(deal) + " could not be solved: " + e.what());
  } catch (...) {
    platform::Log::Error(kTag, "deal " + std::to_string(deal) + " could not be solved");
  }
  return {};  // given up
}

void Deliver(const BatchSolver::ResultHandler& onResult, std::size_t index, int deal, const SolveResult& result) {
  try {
    onResult(index, deal, result);
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, "the result of deal " + std::to_string(deal) + " was refused: " + e.what());
  } catch (...) {
    platform::Log::Error(kTag, "the result of deal " + std::to_string(deal) + " was refused");
  }
}

}  // namespace

void BatchSolver::SolveDeals(const std::vector<int>& deals, const SolverOptions& options, int threads,
                             const ResultHandler& onResult, const SolveFunction& solve) {
  std::vector<std::optional<SolveResult>> results(deals.size());
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable ready;

  auto work = [&] {
    Solver solver;
    // The atomic increment gives each index to one worker only, and the solving runs outside the
    // lock.
    for (std::size_t i = next++; i < deals.size(); i = next++) {
      auto result = SolveOne(solver, deals[i], options, solve);
      std::lock_guard lock(mutex);
      results[i] = std::move(result);
      ready.notify_one();
    }
  };
  // An empty list still gets one worker, which finds nothing to do; 8 threads for 3 deals become
  // 3.
  const int workers = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(deals.size(), 1)));
  // Joined however this function is left.
  std::vector<std::jthread> pool;
  // The pool is declared after the state the workers share, so it is destroyed, and thereby
  // joined, first.
  for (int t = 0; t < workers; ++t) pool.emplace_back(work);

  for (std::size_t i = 0; i < deals.size(); ++i) {
    SolveResult result;
    {
      std::unique_lock lock(mutex);
      // Any finished deal can wake this wait, so the condition asks for slot i itself; a slot
      // filled earlier passes at once.
      ready.wait(lock, [&] { return results[i].has_value(); });
      result = std::move(*results[i]);
      results[i].reset();
    }
    // The lock is released by now, so a slow handler does not hold up the workers.
    Deliver(onResult, i, deals[i], result);
  }
}

}  // namespace solver
