// A game played again on the table for StageManager: the replay's deal, its steps and the way
// back to the game in progress.
#include <cstdio>
#include <utility>

#include "control/LevelManager.h"
#include "control/ManagerLogic.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandListUpdater.h"
#include "control/replay/ReplayState.h"
#include "control/solve/TablePosition.h"
#include "control/solve/WinnabilityWatch.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageTable.h"
#include "control/stage/StageManager.h"
#include "engine/FreeCellDeals.h"
#include "engine/ITableView.h"
#include "engine/Solitaire.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

namespace control {
namespace {

constexpr const char* kTag = "StageManager";

DealOnTable DealOf(const ReplayScript& script) {
  DealOnTable deal;
  if (!script.daily.empty() &&
      std::sscanf(script.daily.c_str(), "%d-%d-%d", &deal.year, &deal.month, &deal.day) == 3) {
    deal.kind = DealOnTable::Kind::Daily;
    return deal;
  }
  deal = {};
  deal.kind = DealOnTable::Kind::Numbered;
  deal.number = script.deal;
  return deal;
}

int ParentOf(const SolitaireEngine::ICardView* card) {
  return card && card->parentCard() ? card->parentCard()->Id() : -1;
}

}  // namespace

bool StageManager::ReplayGame(ReplayScript script) {
  if (solutionPlaying_ || !solitaire || !managerLogic) {
    platform::Log::Info(kTag, "no replay while a solution plays or before a deal");
    return false;
  }
  // The store holds the game in progress (its moves, lists and counters as of its last move) and
  // is left alone; what only memory holds is kept here for its deal again. A replay replacing
  // another keeps the first one's game.
  GameLeftForReplay left;
  if (replay_) {
    left = replay_->game;
  } else {
    left.hints = hintsUsed_;
    if (settings_.isGameStarted && !managerLogic->isGameWin) {
      left.counters = GameLeftForReplay::Counters{managerLogic->ElapsedWholeSeconds(), managerLogic->ScorePenalty()};
    }
  }
  solveWanted_ = false;
  if (viewer) viewer->UnblinkAll();
  CancelPending();
  if (hud) hud->VisibleButtonComplete(false);
  // The game's history and redo list live on in the store; the table's are the replay's now.
  executor.Reset();
  redo_.Clear();
  // The verdicts go with the table, but not from the store: the game in progress keeps its coach.
  HideLosingMove();
  lastMove_.reset();
  losingMove_.reset();
  winnableDepths_.clear();
  if (commandUpdater) commandUpdater->Reset();
  watch_->Forget();
  safeHomePending_ = false;
  FinishMotions();
  platform::Log::Info(kTag, "replay of deal " + std::to_string(script.deal) + ", " + std::to_string(script.Steps()) +
                                " moves");
  replay_ = std::make_unique<ReplayState>(std::move(script), left);
  links_.table->RemoveCards();
  StartRoutine(ReplayDealRoutine());
  return true;
}

platform::Routine StageManager::ReplayDealRoutine() {
  co_await platform::EndOfFrame();
  if (!replay_ || replay_->dealt) co_return;
  ReplayState& replay = *replay_;
  commandBuilder.reset();
  solitaire = std::make_unique<SolitaireEngine::Solitaire>(SolitaireEngine::FreeCellDeals::GetDeal(replay.script.deal),
                                                           std::nullopt, links_.piles);
  solitaire->SetHUD(links_.hudHint);
  managerLogic->InitScoring();
  const auto ids = solitaire->GetStackHolderId();
  viewer->Init(ids.NULL_CARD, ids.DECK_STACK_HOLDER, {ids.FOUNDATION_STACK_HOLDER.begin(), ids.FOUNDATION_STACK_HOLDER.end()},
               {ids.TABLEAU_STACK_HOLDER.begin(), ids.TABLEAU_STACK_HOLDER.end()}, solitaire->GetStartingCards(),
               dealContract);
  replay.undo = std::make_unique<TableUndo>(*links_.piles, [] {});
  // The table's builder is the replay's while it lasts: no move of the player reaches it then.
  commandBuilder = std::make_unique<CommandBuilder>(*solitaire, *this, *viewer, replay.undo.get());
  replay.dealt = true;
  if (hud) {
    hud->ResetStatusBars();
    const DealOnTable deal = DealOf(replay.script);
    hud->ShowDeal(deal);
    hud->ShowGameMode(deal.kind == DealOnTable::Kind::Daily ? GameMode::Daily
                      : LevelManager::IsPoolDeal(replay.script.deal) ? GameMode::Winning
                                                                     : GameMode::Random);
    hud->ShowReplayControls(true);
  }
  ShowReplayCounters();
}

void StageManager::ExitReplay() {
  if (!replay_) return;
  platform::Log::Info(kTag, "replay left after " + std::to_string(replay_->played) + " moves");
  afterReplay_ = replay_->game;
  replay_->pacing.Pause();
  if (hud) hud->ShowSolutionControls(false);
  FinishMotions();
  // The game in progress comes back as a new process would deal it: from the store, which the
  // replay has not touched (the resume adds the stored moves to the list in memory, so that goes
  // first). The replay stays until that deal begins, so that nothing on the way (the history,
  // the day's file) takes the replay for the game.
  links_.table->ForgetRecordedMoves();
  OnNewGame(false, -1);
}

void StageManager::StepReplay(int direction) {
  if (!replay_ || !replay_->dealt) return;
  replay_->pacing.Pause();
  if (direction < 0) {
    ReplayBack();
  } else if (direction > 0) {
    ReplayForward();
  }
}

std::size_t StageManager::ReplayStepsPlayed() const { return replay_ ? replay_->played : 0; }

std::size_t StageManager::ReplaySteps() const { return replay_ ? replay_->script.Steps() : 0; }

bool StageManager::ReplayForward() {
  ReplayState& replay = *replay_;
  if (replay.refused || replay.played >= replay.script.Steps()) return false;
  if (links_.table->IsMoving()) FinishMotions();
  if (!links_.table->IsDealt()) return false;
  OpenReplayTable();
  int id = 0;
  int dest = 0;
  int parent = -1;
  if (!replay.script.recorded.empty()) {
    const table::DataCardResume& step = replay.script.recorded[replay.played];
    id = step.id;
    dest = step.bestPlaceId;
    parent = step.parentID;
  } else {
    auto now = TablePosition::Read(*links_.piles);
    const auto step = now ? now->Play(replay.script.moves[replay.played]) : std::nullopt;
    if (step) {
      id = step->idFrom;
      dest = step->idTo;
      parent = ParentOf(links_.piles->FindCardItem(id));
    }
  }
  // The moves are outside input (a stored row, a pasted game): each must be one the table allows.
  const std::string refusal = id == 0 ? "is not a legal move" : ReplayRefusal(id, dest, parent);
  if (!refusal.empty() || solitaire->CarriesCardsToSingleSpot(id, dest)) {
    platform::Log::Warning(kTag, "replay step " + std::to_string(replay.played + 1) + " " +
                                     (refusal.empty() ? "carries cards to a single spot" : refusal));
    replay.refused = true;
    replay.pacing.Pause();
    if (hud) hud->ShowMessage(StageMessage::ReplayRefused);
    return false;
  }
  SetSpeed(replay.pacing.Playing() ? replay.pacing.Speed() : table::Speed::Move);
  replay.steps.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, dest, parent, true, false), true);
  ++replay.played;
  ShowReplayCounters();
  return true;
}

bool StageManager::ReplayBack() {
  ReplayState& replay = *replay_;
  if (replay.played == 0 || !replay.steps.HasCommands()) return false;
  if (links_.table->IsMoving()) FinishMotions();
  SetSpeed(table::Speed::Undo);
  replay.steps.Unexecute();
  --replay.played;
  // The step refused lies ahead again: it may be tried once more.
  replay.refused = false;
  ShowReplayCounters();
  return true;
}

void StageManager::OpenReplayTable() {
  if (replay_->opened) return;
  links_.table->OpenDealt();
  replay_->opened = true;
}

void StageManager::FollowReplay() {
  ReplayState& replay = *replay_;
  if (!replay.dealt) return;
  // The cells show once the deal has landed, as a resumed table's do.
  if (links_.table->IsDealt()) OpenReplayTable();
  const bool still = links_.table->IsDealt() && links_.table->IsAtRest() && !links_.piles->IsAutoMoveActive();
  if (!replay.pacing.Tick(GetTime().deltaTime, still)) return;
  if (!ReplayForward()) replay.pacing.Pause();
}

void StageManager::ShowReplayCounters() const {
  if (!hud || !replay_) return;
  hud->SetMove(static_cast<int>(replay_->played));
  hud->SetScore(managerLogic ? managerLogic->score : 0);
}

}  // namespace control
