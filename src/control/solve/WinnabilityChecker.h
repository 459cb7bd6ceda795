#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/Move.h"
#include "solver/Position.h"
#include "solver/SolveResult.h"
#include "solver/Solver.h"

namespace control {

// Asks the solver whether positions can still be won, on a worker thread of its own, so a
// frame never waits for a search. Only the newest position counts: asking again drops a check
// still waiting and stops one running. The main thread collects the answer with Take.
class WinnabilityChecker {
 public:
  // The in-game work limit in stored positions.
  static constexpr std::size_t kInGameStates = solver::kInGameCheckStates;
  // A search's tables are kept this long for the next check (moves come quicker than this in
  // play and in a solution played out), then given back to the system.
  static constexpr std::chrono::milliseconds kKeepMemory{1500};

  struct Answer {
    std::uint64_t ticket = 0;
    solver::Outcome outcome = solver::Outcome::GaveUp;
    // Every move of a win from the position asked about, when it is won.
    std::vector<solver::Move> line;
  };

  // Held, the worker takes no check until Start: a test can then act while a check still waits.
  enum class Worker { Running, Held };

  explicit WinnabilityChecker(std::size_t maxStates = kInGameStates, Worker worker = Worker::Running,
                              std::chrono::milliseconds keepMemory = kKeepMemory);
  ~WinnabilityChecker();
  WinnabilityChecker(const WinnabilityChecker&) = delete;
  WinnabilityChecker& operator=(const WinnabilityChecker&) = delete;

  // Queues a check of position; gives the ticket its answer will carry.
  std::uint64_t Check(const solver::Position& position, int freeCells);
  // Lets a held worker take checks.
  void Start();
  // Drops the waiting check and stops the running one; no answer comes for either.
  void Cancel();
  // The answer to the newest check, once, when it is there.
  std::optional<Answer> Take();
  // Blocks until nothing waits or runs, at most limit; false when the limit passed.
  bool WaitIdle(std::chrono::milliseconds limit);
  // How many times the worker has let go of a search's memory at rest.
  std::size_t MemoryReleases();

 private:
  struct Request {
    std::uint64_t ticket = 0;
    solver::Position position;
    int freeCells = 0;
  };

  void Run();

  const std::size_t maxStates_;
  const std::chrono::milliseconds keepMemory_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Request> pending_;
  std::optional<Answer> answer_;
  std::uint64_t lastTicket_ = 0;
  bool busy_ = false;
  std::size_t releases_ = 0;
  bool quit_ = false;
  bool started_ = true;
  std::atomic<bool> stop_{false};
  // Last: the thread starts once everything it reads exists.
  std::thread worker_;
};

}  // namespace control
