#pragma once

#include "control/Timer.h"

namespace storage {
class GameSettings;
}

namespace control {

class IScoringHost;
class StatsSettings;

// Moves, elapsed time and score of the game on the table, the per-deal flags the controller tests
// every frame, and the rules that turn a finished game into statistics.
class ManagerLogic {
 public:
  static constexpr int SCORE_TIME_DECREASE = -2;
  static constexpr int SCORE_VEGAS_DECREASE = -52;
  static constexpr float SCORE_TIME = 10.0f;
  static constexpr float HINT_TIME = 10.0f;
  static constexpr int DECK_TURN_LIMIT = 2;
  // The time bonus is worth 10000 points for a game won in one second.
  static constexpr float TIME_BONUS = 10000.0f;
  // Keeps the bonus of an absurdly short clock inside an int.
  static constexpr int MAX_TIME_BONUS = 1000000000;

  ManagerLogic(IScoringHost& host, storage::GameSettings& settings, StatsSettings& stats);

  int moves = 0;
  float timer = 0.0f;
  int score = 0;
  Timer scoreIncreaseTimer{SCORE_TIME};
  Timer hintTimer{HINT_TIME};
  int countDeckTurn = 0;
  bool isGameWin = false;
  bool isAllowBlinkHint = false;
  bool isAllowAutoComplete = true;
  bool isAllowFinish = true;
  // The game on the table has been counted as played: its first action counted it, or it is a
  // resumed game that was counted before it was left.
  bool countedAsPlayed = false;
  // False for a game of a pasted position or game: it is none of the player's deals, so it
  // changes no statistics (played, won, streaks, records).
  bool countsInStatistics = true;

  int DecreaseTimeScore() const { return SCORE_TIME_DECREASE; }
  bool HasDeckTurn() const { return countDeckTurn < DECK_TURN_LIMIT; }

  // A new deal or a restart.
  void InitScoring();
  // Restarts the hint period and reads the "autoHint" experiment again.
  void ResetHintTimer();
  // Floors the score at 0.
  void AddScore(int value);
  // A move's points (an undo's are negative): added as AddScore does, and summed, so the score
  // can be told apart into what the moves on the table paid and what the rest took.
  void AddMovePayment(int value);
  // What the score lost beside the moves' payments since the deal began (the clock's
  // deductions, and the floor's effect on undone payments): with the start score and the
  // payments of the moves kept, it rebuilds the score exactly. Never negative.
  int ScorePenalty() const;
  // A resumed game's penalty, taken once its moves have been replayed and paid again.
  void TakeScorePenalty(int points);
  // A resumed clock: the next deduction falls where it would have fallen had the game not been
  // left.
  void ResumeClock(int seconds);
  void AddMoves();
  // Every card action, hint and table tap: the first one of a game starts its clock and counts it
  // as played, unless it was counted already.
  void StartCountGame();

  // Once per frame while the game runs.
  void IncreaseTimers(float dt);
  // At completion: 10000 / clock in single precision, truncated, added without the floor.
  // A clock of zero (or less) earns nothing: the formula has no value there.
  void AddScoreTimeBonus();
  static int TimeBonus(float seconds);

  // The outcome of a game that ends or is left: won flag, streaks, cumulative Vegas score.
  void SetStopStatsAndSetting();
  void SetStatsStreak(bool isGameWin);
  void SetVegas(int score);
  // A won game's score, whole seconds and moves, on the current slot; the deal counted is the
  // stored "GameSeed".
  void SetStatsScoreAndTime(int score, int time, int moves);
  // Whether a win in wholeSeconds beats slot 0's shortest time (or there is none yet).
  bool IsBestTime(int wholeSeconds) const;
  // Which of its slot's records a won game's results beat: best score, shortest time, fewest moves.
  struct Records {
    bool score = false;
    bool time = false;
    bool moves = false;
    bool Any() const { return score || time || moves; }
  };
  Records NewRecords(int finalScore, int time, int moveCount) const;
  // The completion's share of the scoring, in order: won flag, time bonus, outcome, best-time
  // test, records, results. Returns the best-time flag.
  bool RecordWin();
  // The records the last win beat; none before a win of the deal in play.
  Records records;

  int GetSolitaireType() const;
  int ElapsedWholeSeconds() const { return static_cast<int>(timer); }

 private:
  IScoringHost& host_;
  storage::GameSettings& settings_;
  StatsSettings& stats_;
  // The score the deal began with, and the sum of the payments of the moves still played.
  int startScore_ = 0;
  long long movePayments_ = 0;
};

}  // namespace control
