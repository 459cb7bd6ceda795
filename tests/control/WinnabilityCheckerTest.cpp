#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "control/solve/WinnabilityChecker.h"
#include "solver/Position.h"
#include "solver/Replay.h"

namespace control {
namespace {

using namespace std::chrono_literals;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a timeout the
// test is marked as failed but still goes on to Take.
std::optional<WinnabilityChecker::Answer> AnswerOf(WinnabilityChecker& checker) {
  EXPECT_TRUE(checker.WaitIdle(60s));
  return checker.Take();
}

TEST(WinnabilityChecker, AnswersWithAWinningLineFromThePositionAsked) {
  WinnabilityChecker checker;
  const auto start = solver::Position::FromDealNumber(1);
  const auto ticket = checker.Check(start, 4);
  const auto answer = AnswerOf(checker);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->ticket, ticket);
  EXPECT_EQ(answer->outcome, solver::Outcome::Solved);
  // The line is replayed instead of compared with a fixed solution, so the solver may find a
  // different win.
  EXPECT_TRUE(solver::Replay::Verify(start, 4, answer->line));
  // Taken once.
  EXPECT_FALSE(checker.Take().has_value());
}

TEST(WinnabilityChecker, ATableWithNoFreeCellAndNoMoveIsProvedLost) {
  // Every column ends in a king over its own suit's lower cards: nothing can ever move.
  solver::Position p;
  // Suit 1, for example, puts ace to seven in column 2 and eight to king in column 3. The tops are
  // then four sevens and four kings: no seven fits on a king, the aces are at the bottom, and no
  // column is empty.
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      const int column = suit * 2 + (rank < 7 ? 0 : 1);
      p.columns[column][p.heights[column]++] = static_cast<solver::CardCode>(solver::MakeCard(suit, rank + 1));
    }
  }
  WinnabilityChecker checker;
  checker.Check(p, 0);
  const auto answer = AnswerOf(checker);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->outcome, solver::Outcome::Unsolvable);
  EXPECT_TRUE(answer->line.empty());
}

// The ticket ties an answer to its question: the two earlier checks are dropped, even if one was
// already being solved.
TEST(WinnabilityChecker, OnlyTheNewestCheckIsAnswered) {
  WinnabilityChecker checker;
  checker.Check(solver::Position::FromDealNumber(11982), 4);
  checker.Check(solver::Position::FromDealNumber(2), 4);
  const auto newest = checker.Check(solver::Position::FromDealNumber(3), 4);
  const auto answer = AnswerOf(checker);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->ticket, newest);
  EXPECT_TRUE(solver::Replay::Verify(solver::Position::FromDealNumber(3), 4, answer->line));
}

TEST(WinnabilityChecker, ACancelledCheckGivesNoAnswer) {
  WinnabilityChecker checker;
  checker.Check(solver::Position::FromDealNumber(5), 4);
  // The solver may be at any stage here, so a result that is already finished must be dropped as
  // well.
  checker.Cancel();
  EXPECT_TRUE(checker.WaitIdle(60s));
  EXPECT_FALSE(checker.Take().has_value());
}

// A cancel that drops a check the worker has not taken yet is the idle moment a waiter waits for:
// it is woken then, not at its limit (an hour here: a lost wake-up hangs the test).
TEST(WinnabilityChecker, ACancelWakesAThreadWaitingForIdle) {
  WinnabilityChecker checker(WinnabilityChecker::kInGameStates, WinnabilityChecker::Worker::Held);
  checker.Check(solver::Position::FromDealNumber(5), 4);
  EXPECT_FALSE(checker.WaitIdle(0ms));
  bool idle = false;
  std::thread waiter([&] { idle = checker.WaitIdle(1h); });
  // Long enough for the waiter to be asleep in the common case; if not, it finds the checker idle.
  std::this_thread::sleep_for(100ms);
  checker.Cancel();
  waiter.join();
  EXPECT_TRUE(idle);
  checker.Start();
  EXPECT_TRUE(checker.WaitIdle(60s));
  EXPECT_FALSE(checker.Take().has_value());
}

// At a tiny work limit a hard deal is given up, not called lost.
TEST(WinnabilityChecker, AWorkLimitReachedIsUnknownNotLost) {
  WinnabilityChecker checker(50);
  checker.Check(solver::Position::FromDealNumber(11982), 4);
  const auto answer = AnswerOf(checker);
  // Giving up still delivers an answer, so the caller isn't left waiting.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->outcome, solver::Outcome::GaveUp);
}

bool ReleasedWithin(WinnabilityChecker& checker, std::size_t count, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (checker.MemoryReleases() < count) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A checker left alone gives its search's memory back, and a check after that searches afresh
// with the right answer.
TEST(WinnabilityChecker, AQuietCheckerLetsGoOfItsMemoryAndStillAnswersAfter) {
  WinnabilityChecker checker(WinnabilityChecker::kInGameStates, WinnabilityChecker::Worker::Running, 0ms);
  checker.Check(solver::Position::FromDealNumber(1), 4);
  ASSERT_TRUE(AnswerOf(checker).has_value());
  ASSERT_TRUE(ReleasedWithin(checker, 1, 60s));
  const auto start = solver::Position::FromDealNumber(3);
  const auto ticket = checker.Check(start, 4);
  const auto answer = AnswerOf(checker);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->ticket, ticket);
  EXPECT_TRUE(solver::Replay::Verify(start, 4, answer->line));
  EXPECT_TRUE(ReleasedWithin(checker, 2, 60s));
}

// Moves come quicker than the keeping time: the tables stay for the next check.
TEST(WinnabilityChecker, ChecksInQuickSuccessionKeepTheMemory) {
  WinnabilityChecker checker(WinnabilityChecker::kInGameStates, WinnabilityChecker::Worker::Running, 1h);
  for (int deal : {1, 2, 3}) {
    checker.Check(solver::Position::FromDealNumber(deal), 4);
    ASSERT_TRUE(AnswerOf(checker).has_value());
  }
  EXPECT_EQ(checker.MemoryReleases(), 0u);
}

}  // namespace
}  // namespace control
