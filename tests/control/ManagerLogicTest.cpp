/*
 * Drives ManagerLogic with a host that records what it is shown, and with the settings and stats
 * of ControlFixture. InitScoring begins a deal, payments and IncreaseTimers then change the score
 * and the clocks, and RecordWin or SetStopStatsAndSetting closes the game by writing to the shared
 * stats and settings. Tests feed time in by hand or set the clock directly, so nothing here waits
 * on real time.
 */
#include "control/ManagerLogic.h"

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "control/IScoringHost.h"

namespace control {
namespace {

class RecordingHost : public IScoringHost {
 public:
  int Difficulty() const override { return difficulty; }
  bool HasHud() const override { return hud; }
  void ShowScore(int value) override { shownScore = value; }
  void ShowMoves(int value) override { shownMoves = value; }
  void ShowTime(int value) override { shownTime = value; }
  bool BlinkRandomHint() override {
    ++blinks;
    return true;
  }

  int difficulty = 0;
  bool hud = true;
  // The three shown values start at -1, which no test expects as a real value, so a -1 found later
  // means the host was never called.
  int shownScore = -1;
  int shownMoves = -1;
  int shownTime = -1;
  int blinks = 0;
};

class ManagerLogicTest : public ControlFixture {
 protected:
  // Feeds the timers in equal steps until their sum reaches the given seconds. Half and quarter
  // seconds are exact in binary, so the sum does not drift: Play(10.5f) makes 21 calls. A length
  // that is no multiple of the step runs on to the next whole step.
  void Play(float seconds, float step = 0.5f) {
    for (float t = 0.0f; t < seconds; t += step) logic.IncreaseTimers(step);
  }

  RecordingHost host;
  // Declared after host, so that host is already built when this constructor receives it and is
  // destroyed later.
  ManagerLogic logic{host, Settings(), stats};
};

// The alarm rings only when the sum is greater than the limit: 10.0 stays quiet and 10.5 rings.
// Ringing sets the sum to 0, not to the extra 0.5, which is why a further 9.5 is quiet. Clear then
// has to drop that 9.5, or the last tick would reach 19.5 and ring.
TEST(TimerTest, RingsOnlyPastTheAlarmAndDropsTheOvershoot) {
  Timer timer(10.0f);
  EXPECT_FALSE(timer.Tick(10.0f));
  EXPECT_TRUE(timer.Tick(0.5f));
  EXPECT_EQ(timer.currentTime, 0.0f);
  EXPECT_FALSE(timer.Tick(9.5f));
  timer.Clear();
  EXPECT_FALSE(timer.Tick(10.0f));
}

// One more than the largest int would be signed overflow, which is undefined in C++, so the count
// has to stay where it is.
TEST_F(ManagerLogicTest, AStoredMoveCountAtTheTopSaturates) {
  logic.moves = std::numeric_limits<int>::max();
  logic.AddMoves();
  EXPECT_EQ(logic.moves, std::numeric_limits<int>::max());
}

TEST_F(ManagerLogicTest, StartScoreOfADeal) {
  struct Case {
    bool cumulative;
    bool oneCard;
    int storedOne;
    int storedThree;
    int start;
  };
  const Case cases[] = {
      {false, false, 100, 100, 0},  // the opening charge only shows with cumulative scoring
      {true, true, 30, 500, 0},     // 30 - 52, floored
      {true, true, 100, 0, 48},
      {true, false, 100, 60, 8},    // the three-card score is carried otherwise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.storedOne) + "/" + std::to_string(c.storedThree));
    Settings().isComulativeVegasSet = c.cumulative;
    Settings().isOneCardSet = c.oneCard;
    Settings().scoreComulativeVegasOne = c.storedOne;
    Settings().scoreComulativeVegasThree = c.storedThree;
    // No row starts at 999, so a score that InitScoring left alone would fail. The unfloored
    // cumulative rows are the stored score less 52: 100 - 52 = 48 and 60 - 52 = 8.
    logic.score = 999;
    logic.InitScoring();
    EXPECT_EQ(logic.score, c.start);
    EXPECT_EQ(host.shownScore, c.start);
  }
}

TEST_F(ManagerLogicTest, InitScoringResetsTheDeal) {
  // The values set here differ from those of a new deal, so a field that InitScoring skipped would
  // be caught below. Clearing isGameStarted matters beyond this test: it lets the next first
  // action count another game played.
  logic.moves = 7;
  logic.timer = 12.5f;
  logic.isGameWin = true;
  logic.countDeckTurn = 2;
  logic.isAllowAutoComplete = false;
  logic.isAllowFinish = false;
  Settings().isGameStarted = true;
  logic.scoreIncreaseTimer.currentTime = 9.0f;

  logic.InitScoring();
  EXPECT_EQ(logic.moves, 0);
  EXPECT_EQ(logic.timer, 0.0f);
  EXPECT_EQ(logic.score, 0);
  EXPECT_FALSE(logic.isGameWin);
  EXPECT_TRUE(logic.HasDeckTurn());
  EXPECT_TRUE(logic.isAllowAutoComplete);
  EXPECT_TRUE(logic.isAllowFinish);
  EXPECT_FALSE(Settings().isGameStarted);
  EXPECT_EQ(logic.scoreIncreaseTimer.currentTime, 0.0f);
}

TEST_F(ManagerLogicTest, ScoreDecaysTwiceInTwentyFiveSeconds) {
  logic.InitScoring();
  logic.AddScore(10);
  // In half-second steps the timer first passes 10 at 10.5 seconds, starts again from 0 and rings
  // next at 21. Each ring takes 2 points: 10 - 4 = 6.
  Play(25.0f);
  EXPECT_EQ(logic.score, 6);
  EXPECT_EQ(host.shownTime, 25);
}

TEST_F(ManagerLogicTest, DecayNeverTakesTheScoreBelowZero) {
  logic.InitScoring();
  Play(25.0f);
  EXPECT_EQ(logic.score, 0);
}

TEST_F(ManagerLogicTest, ClockShowsWholeSecondsOnlyWhenThereIsAHud) {
  host.hud = false;
  logic.IncreaseTimers(1.9f);
  EXPECT_EQ(host.shownTime, -1);
  host.hud = true;
  // The clock ran on while there was no HUD: 1.9 + 1.0 = 2.9 seconds, shown as 2 because the
  // fraction is cut off, not rounded.
  logic.IncreaseTimers(1.0f);
  EXPECT_EQ(host.shownTime, 2);
}

// What a payment and its undo do through the controller's score callback.
TEST_F(ManagerLogicTest, PaymentTakenBackAfterDecayIsFlooredAtZero) {
  logic.InitScoring();
  logic.AddScore(10);
  logic.AddScore(-2);
  logic.AddScore(-2);
  logic.AddScore(-10);
  EXPECT_EQ(logic.score, 0);
  // The score was 10 - 2 - 2 = 6 before the 10 were taken back. The 4 points lost to the floor are
  // not kept as a debt, so a new payment of 10 counts in full.
  logic.AddScore(10);
  EXPECT_EQ(logic.score, 10);
}

// A resume replays the moves still on the table, which pay again, then takes the stored penalty:
// that must give the live score whatever came between the moves, the floor at 0 included. Each
// history is words: +N a move paying N, u the undo of the last move, t ten seconds and a half.
TEST_F(ManagerLogicTest, TheMovesLeftAndThePenaltyRebuildTheLiveScore) {
  const struct {
    const char* history;
    int startOne;  // the cumulative Vegas score carried in, or -1 for none
  } cases[] = {
      {"+5", -1},
      {"+5 t", -1},
      {"+5 t t t t", -1},
      {"t t +5", -1},
      {"+5 t u", -1},
      {"+5 t u +5", -1},
      {"+10 +5 t u t", -1},
      {"+10 t t t t t t u +5 +10", -1},
      {"t t +5 u", 100},
      {"+10 t u t t", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.history);
    // A startOne of -1 switches cumulative scoring off, so the deal opens at 0 and the stored -1
    // has no effect. The rows with 100 open at 48.
    Settings().isComulativeVegasSet = c.startOne >= 0;
    Settings().isOneCardSet = true;
    Settings().scoreComulativeVegasOne = c.startOne;
    logic.InitScoring();
    // Holds the payments of the moves still on the table, the latest at the back. A history must
    // not undo more moves than it has made, since back() on an empty vector is undefined.
    std::vector<int> payments;
    std::istringstream words(c.history);
    for (std::string word; words >> word;) {
      if (word == "t") {
        // Just past the ten seconds, so each t brings exactly one deduction, and the timer is back
        // at 0 for the next.
        Play(10.5f);
      } else if (word == "u") {
        logic.AddMovePayment(-payments.back());
        payments.pop_back();
      } else {
        payments.push_back(std::stoi(word));
        logic.AddMovePayment(payments.back());
      }
    }
    ASSERT_GE(logic.ScorePenalty(), 0);

    // Shares the settings with the first manager, so both open with the same score. In "+5 t u +5"
    // the live score goes 5, 3, 0, 5 and one payment of 5 is left to replay, so the penalty must
    // be 0: the 2 points of decay were already swallowed by the floor.
    ManagerLogic resumed{host, Settings(), stats};
    resumed.InitScoring();
    for (const int payment : payments) resumed.AddMovePayment(payment);
    resumed.TakeScorePenalty(logic.ScorePenalty());
    EXPECT_EQ(resumed.score, logic.score);
    EXPECT_EQ(resumed.ScorePenalty(), logic.ScorePenalty()) << "the resumed game saves the same penalty";
  }
}

// The clock's deductions go on where they would have: 25 seconds in, the next is 5 seconds away.
TEST_F(ManagerLogicTest, AResumedClockDeductsOnItsOwnPeriod) {
  logic.InitScoring();
  logic.AddMovePayment(10);
  // Setting the clock to 25 takes no points for the time already gone: the score is still 10 at
  // 29.5 seconds and falls to 8 only once play has passed 30.
  logic.ResumeClock(25);
  EXPECT_EQ(logic.timer, 25.0f);
  Play(4.5f);
  EXPECT_EQ(logic.score, 10);
  Play(1.0f);
  EXPECT_EQ(logic.score, 8);
}

TEST_F(ManagerLogicTest, AutomaticHintBlinksAfterTenIdleSecondsWhenAllowed) {
  experiments.autoHint = 1;
  logic.InitScoring();
  Play(10.0f);
  EXPECT_EQ(host.blinks, 0);
  Play(0.5f);
  EXPECT_EQ(host.blinks, 1);

  // An action restarts the period.
  Play(8.0f);
  // This sets the idle time back to 0. Without it 8 + 8 = 16 seconds would blink; with it the
  // second blink comes only in the last stretch, as 8 + 3 = 11 passes ten.
  logic.StartCountGame();
  Play(8.0f);
  EXPECT_EQ(host.blinks, 1);
  Play(3.0f);
  EXPECT_EQ(host.blinks, 2);
}

TEST_F(ManagerLogicTest, AutomaticHintNeedsTheExperimentAndTheSetting) {
  struct Case {
    int experiment;
    bool setting;
  };
  // Only experiment value 1 together with the setting allows hints; 2 is refused like 0. Thirty
  // seconds is well past the period, so a permitted hint would have blinked.
  for (const Case c : {Case{0, true}, Case{2, true}, Case{1, false}}) {
    experiments.autoHint = c.experiment;
    Settings().isAutoHintSet = c.setting;
    logic.InitScoring();
    Play(30.0f);
  }
  EXPECT_EQ(host.blinks, 0);
}

TEST_F(ManagerLogicTest, FirstActionCountsOneGamePlayedUntilTheNextDeal) {
  host.difficulty = 2;
  logic.InitScoring();
  logic.StartCountGame();
  // The second call finds isGameStarted set and adds nothing, so one deal counts once however many
  // actions follow.
  logic.StartCountGame();
  EXPECT_TRUE(Settings().isGameStarted);
  EXPECT_EQ(stats.gamesPlayed, (StatsSettings::Slots{0, 0, 1}));

  logic.InitScoring();  // a restart
  logic.StartCountGame();
  EXPECT_EQ(stats.gamesPlayed[2], 2);
}

TEST_F(ManagerLogicTest, DifficultiesOutsideTheSlotsCountInSlotZero) {
  // The stats keep three slots, so any difficulty other than 0, 1 or 2 must map to a valid index.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {100, 0}};
  for (const auto& [difficulty, slot] : cases) {
    host.difficulty = difficulty;
    EXPECT_EQ(logic.GetSolitaireType(), slot) << difficulty;
  }
}

// The bonus is 10000 divided by the seconds, with the fraction dropped: 10000 / 3 gives 3333 and
// 10000 / 10001 gives 0. Zero and negative times earn nothing. A tiny time such as 1e-9 gives a
// quotient far beyond int, so the result is capped.
TEST(TimeBonusTest, TenThousandOverTheClockInSinglePrecision) {
  const std::pair<float, int> cases[] = {
      {100.0f, 100}, {40.0f, 250}, {1200.0f, 8}, {3.0f, 3333}, {10001.0f, 0},
      {0.0f, 0},     {-1.0f, 0},   {1e-9f, ManagerLogic::MAX_TIME_BONUS},
  };
  for (const auto& [seconds, bonus] : cases) EXPECT_EQ(ManagerLogic::TimeBonus(seconds), bonus) << seconds;
}

TEST_F(ManagerLogicTest, WinInAHundredSecondsRecordsTheResults) {
  store.SetInt("GameSeed", 617);
  logic.InitScoring();
  logic.StartCountGame();
  logic.AddScore(60);
  Play(100.0f, 0.25f);  // 100 s of play decays 9 times: 60 - 18
  // Pins the time so that the bonus is exactly 10000 / 100 = 100, which makes the recorded score
  // 42 + 100 = 142.
  logic.timer = 100.0f;
  logic.moves = 88;
  ASSERT_EQ(logic.score, 42);

  EXPECT_TRUE(logic.RecordWin());
  EXPECT_TRUE(logic.isGameWin);
  EXPECT_TRUE(Settings().isGameWon);
  EXPECT_EQ(logic.score, 142);
  EXPECT_EQ(host.shownScore, 142);
  EXPECT_EQ(stats.gamesWon[0], 1);
  EXPECT_EQ(stats.topScore[0], 142);
  EXPECT_EQ(stats.shortestTime[0], 100);
  EXPECT_EQ(stats.moves[0], 88);
  EXPECT_EQ(stats.numberedDealsWon.at(617), 1);
  EXPECT_EQ(stats.currentWinningStreak[0], 1);
  EXPECT_EQ(stats.maxWinningStreak[0], 1);
}

TEST_F(ManagerLogicTest, LaterResultsKeepTheBestOnes) {
  logic.SetStatsScoreAndTime(500, 100, 90);
  logic.SetStatsScoreAndTime(400, 120, 95);
  EXPECT_EQ(stats.topScore[0], 500);
  EXPECT_EQ(stats.shortestTime[0], 100);
  EXPECT_EQ(stats.moves[0], 90);
  // Score keeps its highest value, time and moves their lowest, each judged separately. Every call
  // also counts a win, hence 3 at the end.
  logic.SetStatsScoreAndTime(600, 80, 70);
  EXPECT_EQ(stats.topScore[0], 600);
  EXPECT_EQ(stats.shortestTime[0], 80);
  EXPECT_EQ(stats.moves[0], 70);
  EXPECT_EQ(stats.gamesWon[0], 3);
}

TEST_F(ManagerLogicTest, ZeroFewestMovesTakesTheGamesCount) {
  // A plain minimum would keep 0 for good, so 0 has to be read as no record yet.
  stats.moves[1] = 0;
  host.difficulty = 1;
  logic.SetStatsScoreAndTime(10, 10, 120);
  EXPECT_EQ(stats.moves[1], 120);
}

TEST_F(ManagerLogicTest, BestTimeIsJudgedOnSlotZeroWhateverTheDifficulty) {
  host.difficulty = 2;
  // Slot 2, the current difficulty's, holds 50, which 300 does not beat; the true result comes
  // from the 0 in slot 0, which stands for no record.
  stats.shortestTime = {0, 50, 50};
  EXPECT_TRUE(logic.IsBestTime(300));
  stats.shortestTime = {120, 50, 50};
  EXPECT_TRUE(logic.IsBestTime(119));
  EXPECT_FALSE(logic.IsBestTime(120));
}

TEST_F(ManagerLogicTest, BestTimeIsTestedBeforeTheWinIsRecorded) {
  stats.shortestTime[0] = 100;
  logic.timer = 100.0f;
  EXPECT_FALSE(logic.RecordWin());
  // The 90.5 seconds are stored as 90. Had the win been recorded first, 90 would be compared with
  // itself and the answer would be false.
  logic.timer = 90.5f;
  EXPECT_TRUE(logic.RecordWin());
  EXPECT_EQ(stats.shortestTime[0], 90);
}

// The records a win beats are its own slot's, judged before the win is recorded.
TEST_F(ManagerLogicTest, AWinBeatsTheRecordsOfItsSlot) {
  struct Case {
    const char* name;
    int topScore, shortestTime, fewestMoves;  // the slot's records before the win
    bool score, time, moves;
  };
  const Case cases[] = {
      {"a first win", 0, 0, control::StatsSettings::kNoMoves, true, true, true},
      {"beats none", 500, 50, 60, false, false, false},
      {"equals none", 142, 100, 88, false, false, false},
      {"only fewer moves", 500, 50, 89, false, false, true},
      {"a faster time, a store from before the fewest moves were kept", 500, 101, 0, false, true, true},
  };
  host.difficulty = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stats.topScore[2] = c.topScore;
    stats.shortestTime[2] = c.shortestTime;
    stats.moves[2] = c.fewestMoves;
    // Slot 0 holds records no game beats: they are another difficulty's.
    stats.topScore[0] = 100000;
    stats.shortestTime[0] = 1;
    stats.moves[0] = 1;
    logic.InitScoring();
    // Set after InitScoring, which would reset them. The win is judged with its time bonus, 42 +
    // 100 = 142, so the row with 142, 100 and 88 is an exact tie and beats nothing.
    logic.score = 42;
    logic.timer = 100.0f;
    logic.moves = 88;
    logic.RecordWin();
    EXPECT_EQ(logic.records.score, c.score);
    EXPECT_EQ(logic.records.time, c.time);
    EXPECT_EQ(logic.records.moves, c.moves);
  }
  logic.InitScoring();
  EXPECT_FALSE(logic.records.Any()) << "a new deal has beaten nothing";
}

TEST_F(ManagerLogicTest, StreaksOnWinsAndLosses) {
  host.difficulty = 1;
  stats.maxWinningStreak[1] = 2;

  logic.SetStatsStreak(true);
  logic.SetStatsStreak(true);
  EXPECT_EQ(stats.currentWinningStreak[1], 2);
  EXPECT_EQ(stats.maxWinningStreak[1], 2);
  logic.SetStatsStreak(true);
  EXPECT_EQ(stats.maxWinningStreak[1], 3);
  EXPECT_EQ(stats.currentLosingStreak[1], 0);

  // A loss clears the current winning streak but leaves the longest one at 3.
  logic.SetStatsStreak(false);
  EXPECT_EQ(stats.currentWinningStreak[1], 0);
  EXPECT_EQ(stats.currentLosingStreak[1], 1);
  EXPECT_EQ(stats.maxWinningStreak[1], 3);

  // The cleared streak reached the store with the losing-streak update.
  StatsSettings reloaded;
  reloaded.Load();
  EXPECT_EQ(reloaded.currentWinningStreak[1], 0);
  EXPECT_EQ(reloaded.currentLosingStreak[1], 1);
}

TEST_F(ManagerLogicTest, LeavingAGameCountsALossAndCarriesTheCumulativeScore) {
  Settings().isComulativeVegasSet = true;
  Settings().isOneCardSet = false;
  Settings().scoreComulativeVegasOne = 7;
  logic.score = 77;
  logic.isGameWin = false;
  logic.SetStopStatsAndSetting();
  EXPECT_FALSE(Settings().isGameWon);
  EXPECT_EQ(Settings().scoreComulativeVegasThree, 77);
  EXPECT_EQ(Settings().scoreComulativeVegasOne, 7);
  EXPECT_EQ(stats.currentLosingStreak[0], 1);

  // Without cumulative scoring the 5 points are not carried, so the stored 77 must survive.
  Settings().isComulativeVegasSet = false;
  logic.score = 5;
  logic.SetStopStatsAndSetting();
  EXPECT_EQ(Settings().scoreComulativeVegasThree, 77);
}

TEST_F(ManagerLogicTest, MovesAreShownAsTheyCount) {
  logic.AddMoves();
  logic.AddMoves();
  EXPECT_EQ(logic.moves, 2);
  EXPECT_EQ(host.shownMoves, 2);
}

}  // namespace
}  // namespace control
