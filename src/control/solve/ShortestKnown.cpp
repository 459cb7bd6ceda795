/*
 * Finds solver move counts on a worker thread and hands them to the main thread, which alone
 * touches the preference store. Ensure queues a deal, Run searches it and puts the result in
 * found_, and Poll moves the results into the store, where Of reads them. The mutex guards the
 * queue, the running deal and the results, and is released during a search.
 */
#include "control/solve/ShortestKnown.h"

#include <algorithm>
#include <string>

#include "platform/PrefStore.h"
#include "solver/Position.h"
#include "solver/Solver.h"
#include "storage/PrefKeys.h"

namespace control {

ShortestKnown::ShortestKnown(Worker worker) : started_(worker == Worker::Running), worker_([this] { Run(); }) {}

ShortestKnown::~ShortestKnown() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    // Ends a search under way as well, or the join below would wait for it to finish.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void ShortestKnown::Ensure(const platform::IPrefStore& store, int deal, int freeCells) {
  if (store.HasKey(storage::PrefKeys::ShortestKnown(deal, freeCells))) return;
  const Deal wanted{deal, freeCells};
  {
    std::lock_guard lock(mutex_);
    if (running_ == wanted || std::find(waiting_.begin(), waiting_.end(), wanted) != waiting_.end()) return;
    // A result not yet polled is in neither the store nor the queue; without this test its deal
    // would be searched twice.
    if (std::any_of(found_.begin(), found_.end(), [&](const Found& f) { return f.deal == wanted; })) return;
    // The oldest waiting deal gives way: with 1, 2, 3 and 4 waiting, adding 5 leaves 2 to 5.
    if (waiting_.size() == kMaxWaiting) waiting_.pop_front();
    waiting_.push_back(wanted);
  }
  wake_.notify_one();
}

void ShortestKnown::Start() {
  {
    std::lock_guard lock(mutex_);
    started_ = true;
  }
  wake_.notify_one();
}

void ShortestKnown::Poll(platform::IPrefStore& store) {
  std::vector<Found> found;
  {
    std::lock_guard lock(mutex_);
    found.swap(found_);
  }
  // A -1 is stored too, so that Ensure finds the key and does not search a deal without a win
  // again; Of reads it as no count.
  for (const Found& f : found) store.SetInt(storage::PrefKeys::ShortestKnown(f.deal.number, f.deal.freeCells), f.moves);
}

std::optional<int> ShortestKnown::Of(const platform::IPrefStore& store, int deal, int freeCells) {
  const int moves = store.GetInt(storage::PrefKeys::ShortestKnown(deal, freeCells), -1);
  if (moves <= 0) return std::nullopt;
  return moves;
}

bool ShortestKnown::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return !running_ && waiting_.empty(); });
}

void ShortestKnown::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || (started_ && !waiting_.empty()); });
    if (quit_) return;
    running_ = waiting_.front();
    waiting_.pop_front();
    const Deal deal = *running_;
    lock.unlock();

    solver::SolverOptions options;
    options.freeCells = std::clamp(deal.freeCells, 0, solver::Position::kCells);
    options.stop = &stop_;
    // A solver of its own for each deal: its memory goes when the search ends, not when the game does.
    const solver::SolveResult result = solver::Solver().Solve(solver::Position::FromDealNumber(deal.number), options);

    lock.lock();
    // Cleared under the same lock that adds the result, so Ensure can't look between the two and
    // queue the deal again.
    running_.reset();
    // A search stopped by the game's end says nothing of the deal: it is searched again next time.
    if (!stop_) {
      found_.push_back({deal, result.outcome == solver::Outcome::Solved ? static_cast<int>(result.moves.size()) : -1});
    }
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace control
