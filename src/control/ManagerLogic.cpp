/*
 * Keeps one game's score, moves and clock, and carries the outcome into the statistics.
 * InitScoring clears the state for a game, StartCountGame counts it as played once, and
 * IncreaseTimers advances the clock, the timed score change and the hint blink. RecordWin closes a
 * win: time bonus, streak and Vegas total, then records. The score goes to the HUD when there is
 * one, and it still runs for a game that countsInStatistics keeps out of the statistics.
 */
#include "control/ManagerLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "control/IScoringHost.h"
#include "control/StatsSettings.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {

ManagerLogic::ManagerLogic(IScoringHost& host, storage::GameSettings& settings, StatsSettings& stats)
    : host_(host), settings_(settings), stats_(stats) {}

void ManagerLogic::InitScoring() {
  moves = 0;
  timer = 0.0f;
  score = 0;
  if (settings_.isComulativeVegasSet) {
    score = settings_.isOneCardSet ? settings_.scoreComulativeVegasOne : settings_.scoreComulativeVegasThree;
  }
  AddScore(SCORE_VEGAS_DECREASE);
  // Taken after SCORE_VEGAS_DECREASE is applied, so ScorePenalty leaves that out.
  startScore_ = score;
  movePayments_ = 0;
  scoreIncreaseTimer.Clear();
  ResetHintTimer();
  settings_.isGameStarted = false;
  countedAsPlayed = false;
  isGameWin = false;
  countDeckTurn = 0;
  isAllowAutoComplete = true;
  isAllowFinish = true;
  records = {};
}

void ManagerLogic::ResetHintTimer() {
  hintTimer.Clear();
  isAllowBlinkHint = storage::ExperimentValues::Get("autoHint", 0) == 1;
}

void ManagerLogic::AddScore(int value) {
  // Summed in 64 bits, then held between 0 and the largest int: a score of 3 with -5 gives 0.
  const long long sum = static_cast<long long>(score) + value;
  score = sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  if (host_.HasHud()) host_.ShowScore(score);
}

void ManagerLogic::AddMovePayment(int value) {
  movePayments_ += value;
  AddScore(value);
}

// Start 100 and payments of 30 with a score of 110 mean 20 points lost in other ways. The lower
// limit matters when AddScore stopped at zero: start 0 and a payment of -15 would give -15.
int ManagerLogic::ScorePenalty() const {
  const long long lost = startScore_ + movePayments_ - score;
  return static_cast<int>(std::clamp<long long>(lost, 0, std::numeric_limits<int>::max()));
}

void ManagerLogic::TakeScorePenalty(int points) {
  // Bypasses movePayments_, so ScorePenalty includes these points.
  if (points > 0) AddScore(-points);
}

void ManagerLogic::ResumeClock(int seconds) {
  timer = static_cast<float>(seconds);
  // Restores how far the current scoring period had run, without charging again for periods
  // already past.
  scoreIncreaseTimer.currentTime = std::fmod(timer, SCORE_TIME);
}

void ManagerLogic::AddMoves() {
  // A stored count at the top of the range saturates rather than wrapping.
  if (moves < std::numeric_limits<int>::max()) ++moves;
  if (host_.HasHud()) host_.ShowMoves(moves);
}

void ManagerLogic::StartCountGame() {
  // Each call restarts the hint wait, also in a game already counted.
  ResetHintTimer();
  if (settings_.isGameStarted) return;
  settings_.isGameStarted = true;
  if (countedAsPlayed) return;
  countedAsPlayed = true;
  storage::PlayerPrefAPI::SaveGameCounted(true);
  if (countsInStatistics) stats_.UpdateStats(GetSolitaireType(), StatsType::gamesPlayed, 1);
}

void ManagerLogic::IncreaseTimers(float dt) {
  timer += dt;
  if (host_.HasHud()) host_.ShowTime(ElapsedWholeSeconds());
  if (scoreIncreaseTimer.Tick(dt)) AddScore(SCORE_TIME_DECREASE);
  // Tick stands first so the hint timer advances even while hints are switched off.
  if (hintTimer.Tick(dt) && settings_.isAutoHintSet && isAllowBlinkHint) host_.BlinkRandomHint();
}

int ManagerLogic::TimeBonus(float seconds) {
  // Written as a negation so that NaN gives 0 as well. Below, the same form sends an infinite
  // bonus from a tiny time to the maximum before the cast to int, which couldn't hold it.
  if (!(seconds > 0.0f)) return 0;
  const float reciprocal = 1.0f / seconds;
  const float bonus = TIME_BONUS * reciprocal;
  if (!(bonus < static_cast<float>(MAX_TIME_BONUS))) return MAX_TIME_BONUS;
  return static_cast<int>(bonus);
}

void ManagerLogic::AddScoreTimeBonus() {
  const long long sum = static_cast<long long>(score) + TimeBonus(timer);
  score = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  if (host_.HasHud()) host_.ShowScore(score);
}

void ManagerLogic::SetStopStatsAndSetting() {
  settings_.isGameWon = isGameWin;
  if (countsInStatistics) SetStatsStreak(isGameWin);
  if (settings_.isComulativeVegasSet) SetVegas(score);
}

void ManagerLogic::SetStatsStreak(bool won) {
  const int slot = GetSolitaireType();
  if (won) {
    stats_.UpdateStats(slot, StatsType::currentWinningStreak, 1);
    if (stats_.currentWinningStreak[slot] > stats_.maxWinningStreak[slot]) {
      stats_.UpdateStats(slot, StatsType::maxWinningStreak, stats_.currentWinningStreak[slot]);
    }
  } else {
    // Cleared in place; the losing-streak update right after saves it.
    stats_.currentWinningStreak[slot] = 0;
    stats_.UpdateStats(slot, StatsType::currentLosingStreak, 1);
  }
}

void ManagerLogic::SetVegas(int value) {
  if (settings_.isOneCardSet) {
    settings_.scoreComulativeVegasOne = value;
  } else {
    settings_.scoreComulativeVegasThree = value;
  }
}

void ManagerLogic::SetStatsScoreAndTime(int finalScore, int time, int moveCount) {
  const int slot = GetSolitaireType();
  stats_.UpdateStats(slot, StatsType::gamesWon, 1);
  // This statistic is given the deal number where the others get the slot.
  stats_.UpdateStats(storage::PlayerPrefAPI::GetGameSeed(), StatsType::numberedDealsWon, 1);
  if (stats_.topScore[slot] < finalScore) stats_.UpdateStats(slot, StatsType::topScore, finalScore);
  // 0 means no record yet, so the first win fills it; after that only a lower time replaces it.
  // The move count below works the same way.
  if (stats_.shortestTime[slot] == 0) stats_.UpdateStats(slot, StatsType::shortestTime, time);
  if (stats_.shortestTime[slot] > time) stats_.UpdateStats(slot, StatsType::shortestTime, time);
  if (stats_.moves[slot] == 0) stats_.UpdateStats(slot, StatsType::moves, moveCount);
  if (stats_.moves[slot] > moveCount) stats_.UpdateStats(slot, StatsType::moves, moveCount);
}

bool ManagerLogic::IsBestTime(int wholeSeconds) const {
  return wholeSeconds < stats_.shortestTime[0] || stats_.shortestTime[0] == 0;
}

ManagerLogic::Records ManagerLogic::NewRecords(int finalScore, int time, int moveCount) const {
  const auto slot = static_cast<std::size_t>(GetSolitaireType());
  const int fewest = stats_.moves[slot];
  return {finalScore > stats_.topScore[slot], stats_.shortestTime[slot] == 0 || time < stats_.shortestTime[slot],
          fewest == 0 || moveCount < fewest};
}

bool ManagerLogic::RecordWin() {
  isGameWin = true;
  AddScoreTimeBonus();
  SetStopStatsAndSetting();
  if (!countsInStatistics) {
    records = {};
    return false;
  }
  // Both comparisons must come before SetStatsScoreAndTime stores the new bests: against a best of
  // 90 a win in 80 is a record, but once 80 is stored, 80 < 80 is false.
  const bool bestTime = IsBestTime(ElapsedWholeSeconds());
  records = NewRecords(score, ElapsedWholeSeconds(), moves);
  SetStatsScoreAndTime(score, ElapsedWholeSeconds(), moves);
  return bestTime;
}

int ManagerLogic::GetSolitaireType() const {
  const int difficulty = host_.Difficulty();
  // An unexpected difficulty uses slot 0, which keeps the index into the statistics between 0 and
  // 2.
  return difficulty >= 0 && difficulty <= 2 ? difficulty : 0;
}

}  // namespace control
