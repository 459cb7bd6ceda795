#include "control/stage/StageManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "control/GameFlowDispatcher.h"
#include "control/StatsSettings.h"
#include "control/LevelManager.h"
#include "control/ManagerLogic.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/MoveHintCommand.h"
#include "control/replay/ReplayState.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageTable.h"
#include "control/stage/IStageWindows.h"
#include "control/stage/StageCompletion.h"
#include "control/stage/PositionDeal.h"
#include "control/stage/StageEvents.h"
#include "control/solve/ShortestKnown.h"
#include "control/solve/WinnabilityWatch.h"
#include "engine/FreeCellDeals.h"
#include "engine/ITableView.h"
#include "engine/Solitaire.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/world/World.h"
#include "storage/ExperimentValues.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/Sound.h"
#include "solver/PositionText.h"
#include "table/DailyChallengeSave.h"

namespace control {
namespace {

constexpr const char* kTag = "StageManager";

// The path is static and outlives any single controller, so its default is restored here and not
// in the constructor.
const platform::ProcessReset kResetDataPath{[] { StageManager::persistentDataPath = "."; }};
}  // namespace

StageManager::StageManager(StageLinks links)
    : dealContract(DefaultDealContract()),
      links_(Checked(links)),
      settings_(storage::GameSettings::instance()),
      completion_(std::make_unique<StageCompletion>(*this)),
      watch_(std::make_unique<WinnabilityWatch>()),
      shortestKnown_(std::make_unique<ShortestKnown>()) {}

StageManager::~StageManager() {
  if (links_.flow && links_.flow->stageManager == this) links_.flow->stageManager = nullptr;
}

const StageLinks& StageManager::Checked(const StageLinks& links) {
  // The rows are tested in this order and the first null one is named in the exception. The
  // optional links are left out on purpose of this list, so a new mandatory link has to be added
  // here as well as to the struct.
  const std::pair<const void*, const char*> required[] = {
      {links.viewer, "viewer"}, {links.piles, "piles"}, {links.table, "table"},       {links.undo, "undo"},
      {links.hud, "hud"},       {links.hudHint, "hudHint"}, {links.windows, "windows"}, {links.listRunner, "listRunner"},
  };
  for (const auto& [link, name] : required) {
    if (link == nullptr) throw std::invalid_argument(std::string("StageManager needs its link ") + name);
  }
  // This is the caller's own object, not a copy; links_ makes its copy while the argument is still
  // alive.
  return links;
}

table::DealContract StageManager::DefaultDealContract() {
  // Seven rows of eight columns. The last row keeps "1" only in its first four columns, so the
  // grid holds 6 * 8 + 4 = 52 of them, one for each card of the deck.
  table::DealContract grid(7, std::vector<std::string>(8, "1"));
  grid[6][4] = " ";
  grid[6][5] = " ";
  grid[6][6] = "";
  grid[6][7] = "";
  return grid;
}

std::filesystem::path StageManager::DailyChallengeSavePath() {
  return table::DailyChallengeSave::InFolder(persistentDataPath).Path();
}

std::string StageManager::GetDailyChallengeGameMode(const storage::GameSettings& settings) {
  return "daily_challenge_" + std::to_string(settings.calendarGameYear) + "-" +
         std::to_string(settings.calendarGameMonth) + "-" + std::to_string(settings.calendarGameDay);
}

StatsSettings& StageManager::Stats() const { return StatsSettings::Instance(); }

GameFlowDispatcher* StageManager::Flow() const {
  if (!links_.flow) platform::Log::Warning(kTag, "no flow dispatcher; route ignored");
  return links_.flow;
}

// ---------------------------------------------------------------- frame

void StageManager::Start() {
  settings_.isGameStarted = false;
  viewer = links_.viewer;
  manager = this;
  commandUpdater = links_.listRunner;
  commandUpdater->SetCardMotion([table = links_.table] { return table->IsMoving(); });
  // The scoring exists before play starts, which happens within this call.
  managerLogic = std::make_unique<ManagerLogic>(*this, settings_, Stats());
  _levelManager = std::make_unique<LevelManager>(settings_, platform::Random::Shared());
  GetWorld()->Events().AddDropListener(*this, [this](const platform::EventSystem::Drop& drop) {
    if (drop.kind == platform::EventSystem::Drop::Kind::File) {
      OpenDroppedFile(drop.value);
      return;
    }
    std::string error;
    if (!OpenText(drop.value, error) && hud) hud->ShowMessage(StageMessage::TextRefused, error);
  });
  if (GameFlowDispatcher* flow = Flow()) {
    flow->stageManager = this;
    flow->FromStartToGame();
  }
}

void StageManager::Update() {
  FollowTable();
  // A replay's table is no game: no clock runs on it and no ending is looked for.
  if (replay_) {
    FollowReplay();
    return;
  }
  shortestKnown_->Poll(storage::PlayerPrefAPI::Store());
  if (!managerLogic || !settings_.isGameStarted || managerLogic->isGameWin || triggerCompleteGame || quit_) return;
  // The player can't play while a window covers the table: the clock, the score's decay and the
  // hint's period wait for the last one to close.
  if (!hud || !hud->CoversTable()) managerLogic->IncreaseTimers(static_cast<float>(GetTime().deltaTime));
  CheckFinishUpdate();
}

void StageManager::OnApplicationPause(bool paused) {
  if (paused) KeepClockOfGameInProgress();
}

void StageManager::OnApplicationQuit() {
  KeepClockOfGameInProgress();
  // The game is left as it was kept: frames still run before the process ends must not move its
  // clock or its score past what the resume will show.
  quit_ = true;
}

void StageManager::KeepClockOfGameInProgress() const {
  // Under a replay, the game in progress's own clock and score, as the replay found them.
  if (replay_) {
    if (const auto& counters = replay_->game.counters) {
      storage::PlayerPrefAPI::SaveTimer(counters->seconds);
      storage::PlayerPrefAPI::SaveScorePenalty(counters->scorePenalty);
      storage::PlayerPrefAPI::Store().Flush();
    }
    return;
  }
  // A won game is no longer in progress: its counters were cleared for the next deal. Nor is one
  // whose solution plays: it starts again from the deal.
  if (!managerLogic || !settings_.isGameStarted || managerLogic->isGameWin || solutionPlaying_) return;
  SaveCounters();
  storage::PlayerPrefAPI::Store().Flush();
}

void StageManager::CheckFinishUpdate() {
  // Between two deals, and while one is being dealt, the columns say nothing about the game.
  if (!solitaire || !links_.table->IsDealt()) return;
  // With every card home there is nothing left to complete.
  if (solitaire->IsComplete() && hud) hud->VisibleButtonComplete(false);
  if (managerLogic->isAllowAutoComplete && !solutionPlaying_ && solitaire->IsCommunityHasAllOpenCard()) {
    managerLogic->isAllowAutoComplete = false;
    Later(kOfferDelay, [this] { ShowAutoCompleteIfStillAllowed(); });
  }
  if (managerLogic->isAllowFinish && solitaire->IsComplete()) {
    managerLogic->isAllowFinish = false;
    Later(kOfferDelay, [this] { CompleteIfStillWon(); });
  }
}

void StageManager::ShowAutoCompleteIfStillAllowed() {
  if (!solitaire || !solitaire->IsCommunityHasAllOpenCard() || solitaire->IsComplete()) {
    managerLogic->isAllowAutoComplete = true;
    return;
  }
  if (hud) hud->VisibleButtonComplete(true);
}

void StageManager::CompleteIfStillWon() {
  // Tested again for the same reason as the offer; a game already marked as won must not be
  // completed a second time.
  if (!solitaire || !solitaire->IsComplete() || managerLogic->isGameWin) {
    managerLogic->isAllowFinish = true;
    return;
  }
  OnGameCompleted();
}

void StageManager::Later(double seconds, std::function<void()> action) {
  // The id is kept so that CancelPending can stop the routine while it still waits.
  pending_.push_back(StartRoutine(LaterRoutine(seconds, std::move(action))));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle across the wait.
platform::Routine StageManager::LaterRoutine(double seconds, std::function<void()> action) {
  co_await platform::WaitForSeconds(seconds);
  action();
}

void StageManager::CancelPending() {
  for (const platform::RoutineId id : pending_) StopRoutine(id);
  pending_.clear();
  HideLosingMove();
  if (!managerLogic) return;
  managerLogic->isAllowAutoComplete = true;
  managerLogic->isAllowFinish = true;
}

void StageManager::ForgetVerdicts() {
  HideLosingMove();
  lastMove_.reset();
  losingMove_.reset();
  winnableDepths_.clear();
  SaveCoach();
}

// ---------------------------------------------------------------- new game

void StageManager::OnNewGame(bool isNumberedGame, int customSeed) {
  // Another deal ends the game in play, if it began and has not ended yet.
  KeepInHistory(RecordOfGameInPlay(), GameRecord::Result::Lost, "new");
  KeepDailyGameLeft();
  if (settings_.isSoundSet) storage::Sound::instance().Shift();
  if (viewer) viewer->UnblinkAll();
  CancelPending();
  if (hud) hud->VisibleButtonComplete(false);
  // The history and a running hint list name the cards of the deal going away.
  executor.Reset();
  // The stored list stays for the resume of this game; another game's set-up drops it.
  redo_.Clear();
  ForgetVerdicts();
  if (commandUpdater) commandUpdater->Reset();
  StopSolution();
  watch_->Forget();
  safeHomePending_ = false;
  links_.table->RemoveCards();
  StartRoutine(SetupRoutine([this, isNumberedGame, customSeed] { CloseNewGame(isNumberedGame, customSeed); }));
}

platform::Routine StageManager::SetupRoutine(std::function<void()> onDone) {
  co_await platform::EndOfFrame();
  // A replay left for this deal goes now, before the engine its steps were built on.
  replay_.reset();
  InitSolitaire();
  // Searched while the deal is played, so the result window can name it.
  if (dealInPlay_) shortestKnown_->Ensure(storage::PlayerPrefAPI::Store(), *dealInPlay_, settings_.cardSlot);
  InitHUD();
  if (hud) {
    hud->ShowDeal(TableDeal());
    hud->ShowGameMode(GameModeInPlay());
  }
  managerLogic->InitScoring();
  managerLogic->countsInStatistics = !pastedInPlay_;
  keptInHistory_ = false;
  hintsUsed_ = 0;
  movesBeforeSolution_.reset();
  // A game with saved moves was counted when it began, in stores from before the mark too.
  const std::string savedMoves = settings_.isCalendarGame ? storage::PlayerPrefAPI::GetDailyChallengeSavedGame()
                                                          : storage::PlayerPrefAPI::LoadDataResume();
  managerLogic->countedAsPlayed = storage::PlayerPrefAPI::IsGameCounted() || !savedMoves.empty();
  managerLogic->ResumeClock(storage::PlayerPrefAPI::LoadTime());
  managerLogic->moves = storage::PlayerPrefAPI::LoadMove();
  // Taken once the saved moves have paid again, so the floor at 0 cuts where it cut live.
  resumedPenalty_ = storage::PlayerPrefAPI::LoadScorePenalty();
  // The game in progress dealt again after a replay: what only memory held comes back too.
  if (afterReplay_) {
    hintsUsed_ = afterReplay_->hints;
    if (afterReplay_->counters) {
      managerLogic->ResumeClock(afterReplay_->counters->seconds);
      resumedPenalty_ = afterReplay_->counters->scorePenalty;
    }
    afterReplay_.reset();
  }
  if (hud) {
    hud->SetTime(managerLogic->ElapsedWholeSeconds());
    hud->SetMove(managerLogic->moves);
  }
  managerLogic->isAllowBlinkHint = storage::ExperimentValues::Get("autoHint", 0) == 1;
  const auto ids = solitaire->GetStackHolderId();
  viewer->SetDealOverflow(dealOverflow_);
  viewer->Init(ids.NULL_CARD, ids.DECK_STACK_HOLDER, {ids.FOUNDATION_STACK_HOLDER.begin(), ids.FOUNDATION_STACK_HOLDER.end()},
               {ids.TABLEAU_STACK_HOLDER.begin(), ids.TABLEAU_STACK_HOLDER.end()}, solitaire->GetStartingCards(),
               dealContract);
  commandBuilder = std::make_unique<CommandBuilder>(*solitaire, *this, *viewer, links_.undo);
  links_.table->LoadResumeTable();
  onDone();
}

void StageManager::KeepDailyGameLeft() {
  // The table shows a replay, not the day's game.
  if (replay_) return;
  const std::optional<int> seed = std::exchange(dailySeedInPlay_, std::nullopt);
  if (!seed || !managerLogic || !settings_.isGameStarted || managerLogic->isGameWin) return;
  // The day's moves are in the file since the last one; the clock and the score ran on since.
  const table::DailyChallengeSave file(DailyChallengeSavePath());
  const std::string moves = file.GameOf(*seed).moves;
  if (moves.empty()) return;
  file.Set(*seed, moves,
           table::DailyChallengeSave::Counters{managerLogic->moves, managerLogic->ElapsedWholeSeconds(),
                                               managerLogic->ScorePenalty()});
}

void StageManager::InitSolitaire() {
  if (InitPastedGame()) return;
  dealContract = DefaultDealContract();
  dealOverflow_.clear();
  const int seed = _levelManager->ChooseDealSeed(difficulty);
  dealInPlay_ = seed;
  dailySeedInPlay_ = settings_.isCalendarGame ? std::optional<int>(seed) : std::nullopt;
  // Counters the other kind of game left in the shared keys are not this game's.
  storage::PlayerPrefAPI::ClaimCounters(CountersGame());
  if (settings_.isCalendarGame) {
    const auto game = table::DailyChallengeSave(DailyChallengeSavePath()).GameOf(seed);
    storage::PlayerPrefAPI::SaveDailyChallengeGame(game.moves);
    // The day's game comes back with its own counters, not those of the game left for it.
    if (game.counters) {
      storage::PlayerPrefAPI::SaveMove(game.counters->moves);
      storage::PlayerPrefAPI::SaveTimer(game.counters->seconds);
      storage::PlayerPrefAPI::SaveScorePenalty(game.counters->scorePenalty);
    }
  }
  storage::PlayerPrefAPI::Set();
  // The builder of the old deal must not outlive its engine.
  commandBuilder.reset();
  solitaire = std::make_unique<SolitaireEngine::Solitaire>(SolitaireEngine::FreeCellDeals::GetDeal(seed), std::nullopt,
                                                           links_.piles);
  solitaire->SetHUD(links_.hudHint);
  platform::Log::Info(kTag, "deal " + std::to_string(seed));
}

bool StageManager::InitPastedGame() {
  pastedInPlay_.reset();
  if (settings_.isCalendarGame || settings_.isNumberedGame) return false;
  const std::string text = storage::PlayerPrefAPI::LoadPastedGame();
  if (text.empty()) return false;
  std::string error;
  auto board = solver::ReadPosition(text, error);
  if (!board) {
    // Kept aside like any stored text that can't be read; a new deal takes its place.
    platform::Log::Error(kTag, "the pasted game in progress can't be read (" + error + "); a new deal instead");
    storage::PlayerPrefAPI::KeepUnreadable(storage::PrefKeys::PastedGame, text);
    storage::PlayerPrefAPI::AskForNewDeal();
    return false;
  }
  pastedInPlay_ = std::move(*board);
  dealInPlay_.reset();
  dailySeedInPlay_.reset();
  storage::PlayerPrefAPI::ClaimCounters(CountersGame());
  storage::PlayerPrefAPI::Set();
  const PositionDeal deal = PositionDeal::Of(pastedInPlay_->position);
  dealContract = deal.contract;
  dealOverflow_ = deal.overflow;
  commandBuilder.reset();
  solitaire = std::make_unique<SolitaireEngine::Solitaire>(deal.deck, std::nullopt, links_.piles);
  solitaire->SetHUD(links_.hudHint);
  platform::Log::Info(kTag, "a pasted position");
  return true;
}

GameMode StageManager::GameModeInPlay() const {
  if (pastedInPlay_) return GameMode::Pasted;
  if (dailySeedInPlay_) return GameMode::Daily;
  return dealInPlay_ && LevelManager::IsPoolDeal(*dealInPlay_) ? GameMode::Winning : GameMode::Random;
}

std::string StageManager::CountersGame() const {
  if (pastedInPlay_) return kPastedCounters;
  return (dailySeedInPlay_ ? "daily " : "classic ") + std::to_string(dealInPlay_.value_or(-1));
}

void StageManager::InitHUD() {
  // The field is null until the first deal has been set up, which is why the other methods test
  // hud before they use it.
  hud = links_.hud;
  if (hud) hud->ResetStatusBars();
}

void StageManager::CloseNewGame(bool isNumberedGame, int customSeed) {
  // customSeed counts only for a numbered deal. For other deals it is ignored and the event
  // reports the stored seed instead.
  if (isNumberedGame) storage::PlayerPrefAPI::SaveGameSeed(customSeed);
  const int deal = isNumberedGame ? customSeed : storage::PlayerPrefAPI::GetGameSeed();
  StageEvents::NewGameView(settings_, isNumberedGame, deal).SendEvent("View");
}

void StageManager::ClearAllDataCard(bool isAll) {
  if (replay_) return;
  // The flow drops the saved game before it deals another: the game in play ends here.
  if (isAll) KeepInHistory(RecordOfGameInPlay(), GameRecord::Result::Lost, "new");
  links_.table->ClearAllDataCard(isAll);
}

// ---------------------------------------------------------------- restart and leaving

void StageManager::OnRestartGame() {
  if (!solitaire || replay_) return;
  KeepInHistory(RecordOfGameInPlay(), GameRecord::Result::Lost, "restart");
  StageEvents::RestartView(settings_, storage::PlayerPrefAPI::GetGameSeed()).SendEvent("View");
  CancelPending();
  if (hud) hud->VisibleButtonComplete(false);
  managerLogic->InitScoring();
  keptInHistory_ = false;
  hintsUsed_ = 0;
  movesBeforeSolution_.reset();
  if (hud) hud->ResetStatusBars();
  solitaire->Restart();
  ClearRedo();
  ForgetVerdicts();
  watch_->Forget();
  safeHomePending_ = false;
  links_.table->ResetView();
  viewer->Restart(solitaire->GetStartingCardsId(), [] { platform::Log::Info(kTag, "cards are dealt"); });
  storage::PlayerPrefAPI::SaveCurrentGameRestarted(1);
  if (!settings_.isCalendarGame) {
    storage::PlayerPrefAPI::SaveDataResume("");
  } else {
    table::DailyChallengeSave(DailyChallengeSavePath()).Remove(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed());
    // Else the calendar writes the old moves back as the day's game.
    storage::PlayerPrefAPI::SaveDailyChallengeGame("");
  }
}

bool StageManager::CanContinueGame() const {
  const bool over = triggerCompleteGame || (managerLogic && managerLogic->isGameWin);
  return solitaire && (dealInPlay_ || pastedInPlay_) && !dailySeedInPlay_ && !over;
}

void StageManager::ResetActivity() {
  executor.Reset();
  redo_.Clear();
  // The verdicts go with the next deal's set-up, once the game's end has been kept with its
  // losing move.
  HideLosingMove();
  if (commandUpdater) commandUpdater->Reset();
  StopSolution();
  if (viewer) viewer->UnblinkAll();
  links_.table->ResetView();
}

void StageManager::GeneralNewGame() {
  // While this flag is set Update skips the clock and the end check, so the next game would not
  // run if it stayed true.
  triggerCompleteGame = false;
  ResetActivity();
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToNewGame();
}

void StageManager::NumberedNewGame() {
  triggerCompleteGame = false;
  ResetActivity();
  if (GameFlowDispatcher* flow = Flow()) flow->NumberedGame();
}

void StageManager::GeneralRestartGame() {
  ResetActivity();
  triggerCompleteGame = false;
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToRestartGame();
}

void StageManager::GeneralBackToMenu() {
  // The game stays as it is under the menu, undo history and all: Play comes back to it.
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToMenu();
}

void StageManager::GeneralBackToCalendar() {
  ResetActivity();
  // Stops the clock in Update at once. The route to the menu leaves this flag as it is.
  settings_.isGameStarted = false;
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToCalendar();
}

// This route and the one to the settings skip ResetActivity, so the history and a running list
// survive them.
void StageManager::GeneralOtherGames() {
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToOtherGames();
}

void StageManager::GeneralBackToSettings() {
  if (GameFlowDispatcher* flow = Flow()) flow->FromManagerToSettings();
}

void StageManager::ReplayEnded(std::optional<std::size_t> endedEarlyAfter) {
  if (!managerLogic) return;
  // A cut replay leaves another table than the one the moves were undone from.
  if (endedEarlyAfter) {
    ClearRedo();
  } else {
    ResumeRedo();
    ResumeCoach();
  }
  if (endedEarlyAfter) {
    // The counters are those of the moves on the table: each replayed record was one move. With
    // none replayed the table is the bare deal, whose clock and score start afresh.
    managerLogic->moves = static_cast<int>(std::min<std::size_t>(*endedEarlyAfter, std::numeric_limits<int>::max()));
    if (*endedEarlyAfter == 0) {
      managerLogic->ResumeClock(0);
      resumedPenalty_ = 0;
    }
  }
  managerLogic->TakeScorePenalty(resumedPenalty_);
  resumedPenalty_ = 0;
  if (!endedEarlyAfter) return;
  SaveCounters();
  if (hud) {
    hud->SetMove(managerLogic->moves);
    hud->SetTime(managerLogic->ElapsedWholeSeconds());
  }
}

void StageManager::Resume(int id, int best_place_id, int parent_id) {
  // Throws before anything is executed, so a refused record leaves the table as it was.
  if (solitaire && solitaire->CarriesCardsToSingleSpot(id, best_place_id)) {
    throw std::invalid_argument("card id " + std::to_string(id) + " carries cards and can't go to " +
                                std::to_string(best_place_id));
  }
  // A saved record is outside input: it is replayed only as a move the player could make here.
  if (const std::string refusal = ReplayRefusal(id, best_place_id, parent_id); !refusal.empty()) {
    throw std::invalid_argument("the record " + std::to_string(id) + "+" + std::to_string(best_place_id) + "+" +
                                std::to_string(parent_id) + " " + refusal);
  }
  executor.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, best_place_id, parent_id, false, true),
                   true);
}

// The text returned completes the sentence that Resume builds, as in "the record 12+30+8 is not a
// legal move". The source card is examined first and the destination last.
std::string StageManager::ReplayRefusal(int id, int best_place_id, int parent_id) const {
  if (!solitaire || !commandBuilder) return "has no table to go onto";
  const SolitaireEngine::ITableView& piles = *links_.piles;
  // The range is tested before the lookup, so an id such as 0 or 53 never reaches the piles.
  const SolitaireEngine::ICardView* card = id >= 1 && id <= 52 ? piles.FindCardItem(id) : nullptr;
  if (!card || card->isRoot()) return "names no card of the table";
  const SolitaireEngine::ICardView* parent = card->parentCard();
  // The record must agree with where the card lies now. A mismatch means the table is not the one
  // the move was saved from; a card without a parent is reported as lying on 0.
  if (!parent || parent->Id() != parent_id) {
    return "says the card lies on " + std::to_string(parent_id) + ", but it lies on " +
           std::to_string(parent ? parent->Id() : 0);
  }
  // Following the parents ends at the slot that carries the whole pile, which can then be compared
  // with the foundation slots.
  const SolitaireEngine::ICardView* root = card;
  while (root->parentCard()) root = root->parentCard();
  const std::vector<SolitaireEngine::ICardView*> foundations = piles.FoundationSlots();
  if (std::find(foundations.begin(), foundations.end(), root) != foundations.end()) {
    return "takes a card off a foundation";
  }
  // Each card must be one rank below the card it lies on and of the other colour: red 9, black 8,
  // red 7 passes, red 9, red 8 does not. A card with nothing on it skips the loop.
  for (const SolitaireEngine::ICardView* c = card; c->childCard(); c = c->childCard()) {
    const SolitaireEngine::ICardView* next = c->childCard();
    if (next->Rank() != c->Rank() - 1 || next->isRed() == c->isRed()) return "moves cards that are not a run";
  }
  if (!solitaire->CanAttach(id, best_place_id)) return "is not a legal move";
  return "";
}

// ---------------------------------------------------------------- completion

void StageManager::ButtonAutoComplete() {
  if (replay_ || !solitaire || !solitaire->IsCommunityHasAllOpenCard()) return;
  Later(kButtonAutoCompleteDelay, [this] {
    if (hud && solitaire && solitaire->IsCommunityHasAllOpenCard() && !solitaire->IsComplete()) {
      hud->VisibleButtonComplete(true);
    }
  });
}

void StageManager::OnAuto() {
  if (replay_) return;
  managerLogic->isAllowBlinkHint = false;
  viewer->UnblinkAll();
  SetSpeed(table::Speed::AutoComplete);
  links_.table->ActiveAutoMoveCard();
  if (hud) {
    hud->VisibleButtonComplete(false);
    hud->setTrigger(false, {});
  }
}

void StageManager::OnGameCompleted() {
  // A line played by the solver ends here and never reaches completion_, so it is not handled as a
  // win of the player.
  if (solutionPlaying_) {
    OnSolutionPlayed();
    return;
  }
  completion_->OnGameCompleted();
}
void StageManager::OnCardDance() { completion_->OnCardDance(); }
void StageManager::OnGameCompletedAction() { completion_->OnGameCompletedAction(); }
void StageManager::OnRunNewGame() { completion_->OnRunNewGame(); }

// ---------------------------------------------------------------- hints

std::vector<SolitaireEngine::ContractCommand> StageManager::GetHints() const {
  return solitaire ? solitaire->GetHints() : std::vector<SolitaireEngine::ContractCommand>{};
}

// A position known to be winnable counts as having a hint even when the engine's own list is
// empty.
bool StageManager::HasHint() const { return !GetHints().empty() || watch_->State() == Winnability::Winnable; }

int StageManager::GetRandomHint() {
  const auto hints = GetHints();
  // BlinkRandomHint relies on -1 as the sign that there is no card to light.
  if (hints.empty()) return -1;
  return hints[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(hints.size())))].idFrom;
}

bool StageManager::BlinkRandomHint() {
  const int id = GetRandomHint();
  if (id == -1 || !viewer) return false;
  viewer->BlinkCard(id);
  return true;
}

void StageManager::PauseSolution() {
  if (replay_) {
    replay_->pacing.Pause();
    return;
  }
  if (commandUpdater) commandUpdater->Pause();
}

void StageManager::ResumeSolution(table::Speed speed) {
  if (replay_) {
    replay_->pacing.Play(speed);
    return;
  }
  SetSpeed(speed);
  if (commandUpdater) commandUpdater->Continue();
}

// ---------------------------------------------------------------- IScoringHost

void StageManager::ShowScore(int score) {
  if (hud) hud->SetScore(score);
}

void StageManager::ShowMoves(int moves) {
  if (hud) hud->SetMove(moves);
}

void StageManager::ShowTime(int wholeSeconds) {
  if (hud) hud->SetTime(wholeSeconds);
}

// ---------------------------------------------------------------- IManagerBaseCommands

void StageManager::Move(int idFrom, int idTo) {
  // This and the command methods below use solitaire without a test, so they may be called only
  // once a deal has been set up.
  if (settings_.isSoundSet) storage::Sound::instance().Shift();
  solitaire->Move(idFrom, idTo);
}

void StageManager::TurnCard(int id) { solitaire->TurnCard(id); }

void StageManager::ShiftDeck() {
  if (settings_.isSoundSet) storage::Sound::instance().Foley();
  solitaire->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
  platform::Log::Info(kTag, "Undo");
  if (settings_.isSoundSet) storage::Sound::instance().Foley();
  solitaire->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
  if (settings_.isSoundSet) {
    if (isOpenCard) {
      storage::Sound::instance().Up();
    } else {
      storage::Sound::instance().Down();
    }
  }
  // Undoing a turn opens the cards again and takes the count back: ReverseDeck(false) followed by
  // ReverseDeck(true) gives +1 - 1 = 0.
  managerLogic->countDeckTurn += isOpenCard ? -1 : 1;
  // The table's stock is empty once FreeCell is dealt, so its picture has nothing to show here.
  solitaire->ReverseDeck(isOpenCard);
}

void StageManager::Score(int score) { managerLogic->AddMovePayment(score); }

void StageManager::SetThronCardMove(int id, bool isMoved) { solitaire->SetThronCardMove(id, isMoved); }

void StageManager::SetCommunityCardMove(int id, bool isMoved) { solitaire->SetCommunityCardMove(id, isMoved); }

}  // namespace control
