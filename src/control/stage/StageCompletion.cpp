#include "control/stage/StageCompletion.h"

#include <cmath>

#include "control/GameHistory.h"
#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageWindows.h"
#include "control/stage/StageEvents.h"
#include "control/stage/StageManager.h"
#include "control/solve/ShortestKnown.h"
#include "daily/CalendarIOManager.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/scene/Lifetime.h"
#include "storage/GameSettings.h"
#include "storage/MotionSpeed.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "table/DailyChallengeSave.h"
#include "table/IUserActivity.h"

namespace control {
namespace {

constexpr const char* kTag = "StageManager";
// The completion at which exactly this many games have been played ends the tutorial.
constexpr int kTutorialGames = 10;
constexpr std::size_t kWishlistNumberedWins = 10;
constexpr float kCompletionActivityBonus = 2.0f;

}  // namespace

void StageCompletion::OnGameCompleted() {
  storage::GameSettings& settings = stage_.Settings();
  ManagerLogic& logic = *stage_.managerLogic;
  StatsSettings& stats = stage_.Stats();
  // Its moves as saved, before the completion clears them.
  const GameRecord record = stage_.RecordOfGameInPlay();

  // The win keeps the full frame rate a little longer than a plain action: the celebration follows.
  if (table::IUserActivity* activity = stage_.Links().activity) activity->TrackedAction(kCompletionActivityBonus);
  const bool restarted = storage::PlayerPrefAPI::GetGameRestarted() == 1;
  if (restarted) storage::PlayerPrefAPI::SaveCurrentGameRestarted(0);
  auto stat = StageEvents::Completion(settings, restarted, static_cast<int>(std::ceil(logic.timer)), logic.moves,
                                      storage::PlayerPrefAPI::GetGameSeed());
  stat.SendEvent("Level Complete");

  storage::PlayerPrefAPI::SaveUnlockedLevel(storage::PlayerPrefAPI::GetUnlockedLevel() + 1);
  settings.isNumberedGame = false;
  dailyWon_ = settings.isCalendarGame;
  if (settings.isCalendarGame) {
    MarkDailyChallenge();
  } else {
    storage::PlayerPrefAPI::SaveDataResume("");
  }
  settings.isCalendarGame = false;
  if (stats.TotalGamesPlayed() == kTutorialGames) stat.SendEvent("Tutorial Complete");

  // The deal's bests before this game, to tell which of them it beats.
  DealBests bests = DealBests::Of(GameHistory(storage::PlayerPrefAPI::Store()).Load(), record);
  std::optional<GameRecord> kept;
  // Won flag, time bonus, outcome, best-time test and results, in that order.
  storage::PlayerPrefAPI::Store().Atomically([&] {
    stage_.isBestTime = logic.RecordWin();
    kept = stage_.KeepInHistory(record, GameRecord::Result::Won, "won");
  });
  NewBests beaten;
  if (kept) {
    beaten = NewBests::Of(bests, *kept);
    bests.Add(*kept);
  }
  bests_ = BestsOf(record, bests, beaten);
  if (stats.numberedDealsWon.size() >= kWishlistNumberedWins) stat.SendEvent("Add to Wishlist");

  storage::PlayerPrefAPI::AskForNewDeal();
  storage::PlayerPrefAPI::SaveGameCounted(false);
  if (settings.isSoundSet) storage::Sound::instance().Win();
  if (stage_.hud) stage_.hud->VisibleLayout(false);
  if (IStageWindows* windows = stage_.Windows()) {
    // The window stack, the dance and the result window may outlive the controller.
    windows->ShowWin(platform::WhileAlive(stage_, [this] { OnCardDance(); }));
  } else {
    OnCardDance();
  }
  stats.Save();
}

void StageCompletion::MarkDailyChallenge() {
  const storage::GameSettings& settings = stage_.Settings();
  // The saved game goes first, so it is removed even when the day turns out to be out of range and
  // no points are written.
  table::DailyChallengeSave(StageManager::DailyChallengeSavePath()).Remove(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed());
  // Days count from 1 and the ranking from 0, so day 1 is index 0; a day of 0 gives -1 and is
  // refused.
  const int index = settings.calendarGameDay - 1;
  if (index < 0 || index >= daily::CalendarIOManager::kRankingSize) {
    platform::Log::Error(kTag, "daily challenge day out of range: " + std::to_string(settings.calendarGameDay));
    return;
  }
  const daily::CalendarIOManager calendar;
  auto ranking = calendar.LoadMonthRanking(settings.calendarGameMonth, settings.calendarGameYear);
  // A day that already has points keeps them, so winning it again changes nothing.
  if (ranking[static_cast<std::size_t>(index)] != 0) return;
  ranking[static_cast<std::size_t>(index)] = settings.calendarTryEarnPoints;
  calendar.SaveMonthRanking(settings.calendarGameMonth, settings.calendarGameYear, ranking);
}

void StageCompletion::OnSolutionCompleted() {
  dailyWon_ = false;
  storage::GameSettings& settings = stage_.Settings();
  ManagerLogic& logic = *stage_.managerLogic;
  logic.isGameWin = false;
  const GameRecord record = stage_.RecordOfGameInPlay();
  storage::PlayerPrefAPI::Store().Atomically([&] {
    logic.SetStopStatsAndSetting();
    stage_.KeepInHistory(record, GameRecord::Result::Solved, "solver");
  });
  bests_ = BestsOf(record, DealBests::Of(GameHistory(storage::PlayerPrefAPI::Store()).Load(), record), {});
  if (settings.isCalendarGame) {
    table::DailyChallengeSave(StageManager::DailyChallengeSavePath())
        .Remove(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed());
  } else {
    storage::PlayerPrefAPI::SaveDataResume("");
  }
  settings.isNumberedGame = false;
  settings.isCalendarGame = false;
  storage::PlayerPrefAPI::AskForNewDeal();
  stage_.triggerCompleteGame = true;
  ShowResult();
  stage_.Stats().Save();
}

void StageCompletion::OnCardDance() {
  const storage::GameSettings& settings = stage_.Settings();
  // With motion off the result comes without the dance.
  const bool motion = storage::ChosenMotionSpeed() != storage::MotionSpeed::Off;
  if (settings.isEffectSet && motion && stage_.cardDanceHook()) {
    if (settings.isSoundSet) storage::Sound::instance().Claps();
    stage_.cardDanceHook()(platform::WhileAlive(stage_, [this] { OnGameCompletedAction(); }));
    return;
  }
  OnGameCompletedAction();
}

void StageCompletion::OnGameCompletedAction() {
  // A callback that arrives twice stops here, so the result window isn't opened again for the same
  // deal.
  if (stage_.triggerCompleteGame) return;
  stage_.triggerCompleteGame = true;
  if (stage_.Settings().isSoundSet) storage::Sound::instance().Shift();
  const StageLinks& links = stage_.Links();
  if (links.reviewGate && links.reviewGate()) {
    if (links.showRatePopup) links.showRatePopup();
  }
  // Otherwise an interstitial would be due; no advertisement service runs in this build.
  ShowResult();
}

void StageCompletion::ShowResult() {
  IStageWindows* windows = stage_.Windows();
  if (!windows) return;
  const ManagerLogic& logic = *stage_.managerLogic;
  const StatsSettings& stats = stage_.Stats();
  const auto type = static_cast<std::size_t>(logic.GetSolitaireType());
  const std::vector<StageResultLine> lines{
      {StageResultLine::Kind::Number, logic.score, stats.topScore[type], logic.records.score},
      {StageResultLine::Kind::Time, logic.ElapsedWholeSeconds(), stats.shortestTime[type], logic.records.time},
      {StageResultLine::Kind::Number, logic.moves, stats.moves[type], logic.records.moves},
  };
  std::vector<StageButton> buttons;
  // The back key leaves the result as this button does: the table under it is over, and only the
  // next deal goes on from there.
  buttons.push_back({StageCaption::NewGame, 2, platform::WhileAlive(stage_, [this] { OnRunNewGame(); }), true});
  if (stage_.DealInPlay()) {
    buttons.push_back({StageCaption::ReplayDeal, 0, platform::WhileAlive(stage_, [this] { OnRunReplay(); })});
  }
  windows->ShowResult(stage_.TableDeal(), lines, bests_, logic.isGameWin, buttons);
  if (dailyWon_ && logic.isGameWin) AskForRemindersOnce();
}

StageDealBests StageCompletion::BestsOf(const GameRecord& game, const DealBests& bests, const NewBests& beaten) {
  StageDealBests shown;
  shown.fewestMoves = bests.fewestMoves;
  shown.bestSeconds = bests.bestSeconds;
  shown.shortestKnown = ShortestKnown::Of(storage::PlayerPrefAPI::Store(), game.deal, game.freeCells);
  shown.newBest = beaten.moves || beaten.time;
  return shown;
}

void StageCompletion::AskForRemindersOnce() {
  dailyWon_ = false;
  storage::GameSettings& settings = stage_.Settings();
  if (settings.isRemindersAsked) return;
  IStageWindows* windows = stage_.Windows();
  if (!windows) return;
  const auto answer = [this](bool remind) {
    storage::GameSettings& s = stage_.Settings();
    s.isDailyRemindersSet = remind;
    s.isRemindersAsked = true;
    storage::PlayerPrefAPI::Set();
    if (IStageWindows* w = stage_.Windows()) w->CloseTopWindow();
  };
  // The back key declines; a question closed unanswered by the game's end is asked next time.
  windows->ShowDialog(StageQuestion::DailyReminders,
                      {{StageCaption::RemindMe, 1, platform::WhileAlive(stage_, [answer] { answer(true); })},
                       {StageCaption::NoThanks, 2, platform::WhileAlive(stage_, [answer] { answer(false); }), true}});
}

void StageCompletion::OnRunNewGame() {
  // A second press before the window has gone would deal twice; the new deal clears the mark.
  if (!stage_.triggerCompleteGame) return;
  // A click on a result button doesn't close the window, so it is closed here before the new deal.
  if (IStageWindows* windows = stage_.Windows()) windows->CloseTopWindow();
  // No advertisement is shown between games in this build.
  stage_.GeneralNewGame();
  // Brings back the layout that OnGameCompleted hid.
  if (stage_.hud) stage_.hud->VisibleLayout(true);
}

void StageCompletion::OnRunReplay() {
  // The same guard against a second press as in OnRunNewGame.
  if (!stage_.triggerCompleteGame) return;
  if (IStageWindows* windows = stage_.Windows()) windows->CloseTopWindow();
  stage_.ReplayDeal();
  if (stage_.hud) stage_.hud->VisibleLayout(true);
}

}  // namespace control
