#include "control/solve/WinnabilityChecker.h"

#include "platform/HeapRelease.h"
#include "solver/Solver.h"

namespace control {

WinnabilityChecker::WinnabilityChecker(std::size_t maxStates, Worker worker, std::chrono::milliseconds keepMemory)
    : maxStates_(maxStates), keepMemory_(keepMemory), started_(worker == Worker::Running), worker_([this] { Run(); }) {}

void WinnabilityChecker::Start() {
  {
    std::lock_guard lock(mutex_);
    started_ = true;
  }
  wake_.notify_one();
}

WinnabilityChecker::~WinnabilityChecker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    // The join below waits for a running search, so that has to be told to stop too.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

std::uint64_t WinnabilityChecker::Check(const solver::Position& position, int freeCells) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = ++lastTicket_;
    pending_ = Request{ticket, position, freeCells};
    answer_.reset();
    if (busy_) stop_ = true;
  }
  wake_.notify_one();
  return ticket;
}

void WinnabilityChecker::Cancel() {
  {
    std::lock_guard lock(mutex_);
    ++lastTicket_;
    pending_.reset();
    answer_.reset();
    if (busy_) stop_ = true;
  }
  // A check dropped before the worker took it leaves the checker idle with no search to end and
  // so no worker to say so.
  idle_.notify_all();
}

std::optional<WinnabilityChecker::Answer> WinnabilityChecker::Take() {
  std::lock_guard lock(mutex_);
  std::optional<Answer> out = std::move(answer_);
  // A moved-from optional still holds a value, so without this the next Take would hand out an
  // emptied answer.
  answer_.reset();
  return out;
}

std::size_t WinnabilityChecker::MemoryReleases() {
  std::lock_guard lock(mutex_);
  return releases_;
}

bool WinnabilityChecker::WaitIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return !busy_ && !pending_; });
}

void WinnabilityChecker::Run() {
  // The solver keeps its memory from check to check; it lives and dies on this thread.
  solver::Solver solver;
  bool holding = false;  // the solver keeps the tables of a search since
  const auto due = [this] { return quit_ || (started_ && pending_.has_value()); };
  std::unique_lock lock(mutex_);
  for (;;) {
    if (holding && !wake_.wait_for(lock, keepMemory_, due)) {
      // A quiet table: the memory goes back to the system until the next move.
      lock.unlock();
      solver.ReleaseMemory();
      platform::ReleaseFreeHeap();
      lock.lock();
      holding = false;
      ++releases_;
      idle_.notify_all();
      continue;
    }
    wake_.wait(lock, due);
    if (quit_) return;
    const Request request = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    stop_ = false;
    lock.unlock();

    solver::SolverOptions options;
    options.freeCells = request.freeCells;
    options.maxStates = maxStates_;
    options.stop = &stop_;
    solver::SolveResult result = solver.Solve(request.position, options);

    lock.lock();
    busy_ = false;
    holding = true;
    // A newer check or a cancel since then makes this answer stale.
    if (request.ticket == lastTicket_) answer_ = Answer{request.ticket, result.outcome, std::move(result.moves)};
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace control
