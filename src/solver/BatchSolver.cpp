#include "solver/BatchSolver.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace solver {

void BatchSolver::SolveDeals(const std::vector<int>& deals, const SolverOptions& options, int threads,
                             const ResultHandler& onResult) {
  std::vector<std::optional<SolveResult>> results(deals.size());
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable ready;

  auto work = [&] {
    Solver solver;
    for (std::size_t i = next++; i < deals.size(); i = next++) {
      auto result = solver.SolveDeal(deals[i], options);
      std::lock_guard lock(mutex);
      results[i] = std::move(result);
      ready.notify_one();
    }
  };
  const int workers = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(deals.size(), 1)));
  std::vector<std::thread> pool;
  for (int t = 0; t < workers; ++t) pool.emplace_back(work);

  for (std::size_t i = 0; i < deals.size(); ++i) {
    SolveResult result;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return results[i].has_value(); });
      result = std::move(*results[i]);
      results[i].reset();
    }
    onResult(i, deals[i], result);
  }
  for (auto& t : pool) t.join();
}

}  // namespace solver
