// The player's card and HUD actions of StageManager; the deal, the flow and the frame are in
// StageManager.cpp.
#include <algorithm>
#include <stdexcept>

#include "control/ManagerLogic.h"
#include "control/StatsSettings.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/MoveCardCommand.h"
#include "control/commands/MoveHintCommand.h"
#include "control/commands/ShakeCardCommand.h"
#include "control/solve/TablePosition.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageTable.h"
#include "control/stage/IStageWindows.h"
#include "control/stage/StageManager.h"
#include "control/solve/WinnabilityWatch.h"
#include "engine/ITableView.h"
#include "engine/Solitaire.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/scene/Lifetime.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "control/replay/ReplayState.h"
#include "storage/Sound.h"

namespace control {
namespace {

constexpr const char* kTag = "StageManager";

}  // namespace

// ---------------------------------------------------------------- helpers

void StageManager::SetSpeed(table::Speed speed) const { links_.table->SetSpeed(speed); }

void StageManager::FinishMotions() const { links_.table->FinishMotions(); }

void StageManager::PlaySlide(int id) const {
  if (links_.table->MovesSilently(id)) return;
  if (settings_.isSoundSet) storage::Sound::instance().MissCard(links_.table->TapSound());
}

void StageManager::PlayRefusal() const {
  if (settings_.isSoundSet) storage::Sound::instance().ValidCard();
}

void StageManager::SaveCounters() const {
  storage::PlayerPrefAPI::SaveMove(managerLogic->moves);
  storage::PlayerPrefAPI::SaveTimer(managerLogic->ElapsedWholeSeconds());
  storage::PlayerPrefAPI::SaveScorePenalty(managerLogic->ScorePenalty());
}

bool StageManager::RefusesRunToSingleSpot(int id, int dest) const {
  if (!solitaire->CarriesCardsToSingleSpot(id, dest)) return false;
  platform::Log::Error(kTag, "refused: card id " + std::to_string(id) + " carries cards and can't go to " +
                                 std::to_string(dest));
  return true;
}

void StageManager::SaveRedo() const {
  storage::PlayerPrefAPI::SaveRedo(
      redo_.ToText(CountersGame(), table::DataCardResume::ToText(links_.table->RecordedMoves())));
}

void StageManager::ClearRedo() {
  redo_.Clear();
  storage::PlayerPrefAPI::SaveRedo("");
}

void StageManager::ResumeRedo() {
  redo_ = RedoList::FromText(storage::PlayerPrefAPI::LoadRedo(), CountersGame(),
                             table::DataCardResume::ToText(links_.table->RecordedMoves()));
}

void StageManager::PlayMove(int id, int dest, int parent_id) {
  RememberMove(id, dest);
  executor.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, dest, parent_id, true, false), true);
  managerLogic->AddMoves();
  if (links_.narration && lastMove_) {
    links_.narration->MoveMade(lastMove_->move, lastMove_->card,
                               links_.piles->IsAutoMoveActive() ? MoveMaker::AutoComplete : MoveMaker::Player);
  }
  // A new move makes another game of what was undone.
  redo_.Clear();
  // The counters first: the daily game's list is written with them; in one write with the list,
  // so a resume never pairs one move's list with another's counters.
  storage::PlayerPrefAPI::Store().Atomically([&] {
    SaveCounters();
    links_.table->AddDataCard(id, dest, parent_id);
    storage::PlayerPrefAPI::SaveRedo("");
  });
  playerMoved_ = true;
  tableChanged_ = true;
  safeHomePending_ = settings_.isSafeMovesHomeSet;
}

bool StageManager::HoldsLosingMove(int id, int dest, int parent_id) {
  if (!settings_.isWarnLosingMoveSet || solutionPlaying_ || links_.piles->IsAutoMoveActive()) return false;
  // Only a table proved winnable can be lost by a move.
  if (tableChanged_ || watch_->State() != Winnability::Winnable) return false;
  RememberMove(id, dest);
  const auto now = TablePosition::Read(*links_.piles);
  if (!lastMove_ || !now) return false;
  solver::Position after = now->Position();
  after.Apply(lastMove_->move);
  if (!warning_.Loses(after, now->FreeCells())) return false;
  AskAboutLosingMove(id, dest, parent_id);
  return true;
}

void StageManager::AskAboutLosingMove(int id, int dest, int parent_id) {
  if (!links_.windows || !lastMove_) return;
  // The window stack may outlive the controller: its buttons call in only while it is there.
  auto playIt = [this, id, dest, parent_id] {
    links_.windows->CloseTopWindow();
    // The table is the one the question was asked about unless something moved under it.
    if (!solitaire || !solitaire->CanAttach(id, dest) || ReplayRefusal(id, dest, parent_id) != "") return;
    SetSpeed(table::Speed::Move);
    PlaySlide(id);
    PlayMove(id, dest, parent_id);
  };
  auto takeBack = [this] { links_.windows->CloseTopWindow(); };
  links_.windows->AskAboutLosingMove(
      *lastMove_, {StageButton{StageCaption::PlayIt, 2, platform::WhileAlive(*this, playIt)},
                   StageButton{StageCaption::TakeItBack, 0, platform::WhileAlive(*this, takeBack), true}});
}

// ---------------------------------------------------------------- card actions

void StageManager::OnClickCard(int id, int parent_id) {
  // A replay's table is watched, not played.
  if (replay_) return;
  managerLogic->StartCountGame();
  // The table belongs to the solution while it plays.
  if (solutionPlaying_) return;
  if (!settings_.isAutoTapMoveSet || !solitaire || !commandBuilder) return;
  if (links_.table->IsCardMoving(id)) return;
  if (solitaire->HasBetterPlace(id)) {
    SetSpeed(table::Speed::Move);
    const int dest = solitaire->GetBetterPlace(id);
    if (RefusesRunToSingleSpot(id, dest)) return;
    if (HoldsLosingMove(id, dest, parent_id)) return;
    PlaySlide(id);
    PlayMove(id, dest, parent_id);
    return;
  }
  if (links_.piles->IsAutoMoveActive()) return;
  PlayRefusal();
  executor.Execute(std::make_unique<ShakeCardCommand>(*viewer, id), false);
  links_.table->ShowCapacityWarning(id);
}

void StageManager::OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id) {
  if (links_.table->IsCardMoving(id)) return;
  if (!solutionPlaying_ && !replay_ && !links_.table->RunIsMarked(id) && solitaire && commandBuilder) {
    managerLogic->StartCountGame();
    const int nullCard = solitaire->GetStackHolderId().NULL_CARD;
    for (const int near : nearest_cards_id) {
      if (near == id || near == parent_id || near == nullCard) throw std::invalid_argument("Invalid near card!");
      if (!solitaire->CanAttach(id, near) || RefusesRunToSingleSpot(id, near)) continue;
      if (HoldsLosingMove(id, near, parent_id)) {
        // The card waits where it lay for the player's answer.
        SetSpeed(table::Speed::Undo);
        executor.Execute(std::make_unique<MoveCardCommand>(*viewer, nullptr, id, parent_id, -1, true, false), false);
        return;
      }
      SetSpeed(table::Speed::Move);
      PlaySlide(id);
      PlayMove(id, near, parent_id);
      return;
    }
  }
  PlayRefusal();
  // The card glides back as an undone move does: a jump home reads as a glitch.
  SetSpeed(table::Speed::Undo);
  executor.Execute(std::make_unique<MoveCardCommand>(*viewer, nullptr, id, parent_id, -1, true, false), false);
}

void StageManager::OnClickAnywhere() {
  if (viewer) viewer->UnblinkAll();
  if (replay_) return;
  if (managerLogic) managerLogic->StartCountGame();
}

// ---------------------------------------------------------------- HUD actions

void StageManager::OnBackToMenuPressed() {
  if (replay_) return;
  if (settings_.isCalendarGame) {
    OnBreakGameReturnToCalendarClose();
  } else {
    GeneralBackToMenu();
  }
}

void StageManager::OnShowManualPressed() {
  if (links_.windows) links_.windows->ShowManual();
}

void StageManager::OnOptionsPressed() {
  // A settings change may deal a new game, which a replay's table is not.
  if (!replay_) GeneralBackToSettings();
}

void StageManager::OnOtherGamesPressed() { GeneralOtherGames(); }

void StageManager::OnNewGamePressed() {
  if (replay_) return;
  storage::PlayerPrefAPI::SaveFreshGame(std::nullopt);
  GeneralNewGame();
}

void StageManager::OnRestartPressed() {
  if (replay_) return;
  if (settings_.isSoundSet) storage::Sound::instance().Up();
  GeneralRestartGame();
}

void StageManager::OnDailyChallengePressed() {
  if (!replay_) OnBreakGameReturnToCalendarClose();
}

void StageManager::OnStatisticPressed() {
  if (links_.windows) links_.windows->ShowStats();
}

void StageManager::OnNoUsefulHintsPressed() {
  managerLogic->isGameWin = false;
  managerLogic->SetStopStatsAndSetting();
}

void StageManager::OnExitSolution() {
  if (replay_) {
    ExitReplay();
    return;
  }
  if (commandUpdater) commandUpdater->Pause();
  PopUpExitSolution();
}

void StageManager::OnBreakGameReturnToCalendarClose() {
  // The day's game may come back from the calendar: its clock is kept as it stands.
  KeepClockOfGameInProgress();
  if (links_.windows) links_.windows->CloseTopWindow();
  const GameRecord record = RecordOfGameInPlay();
  storage::PlayerPrefAPI::Store().Atomically([&] {
    managerLogic->SetStopStatsAndSetting();
    KeepInHistory(record, GameRecord::Result::Lost, "left");
  });
  GeneralBackToCalendar();
}

void StageManager::PopUpExitSolution() {
  if (!links_.windows) return;
  // The window stack may outlive the controller: its buttons call in only while it is there.
  auto newGame = [this] {
    links_.windows->CloseTopWindow();
    managerLogic->SetStopStatsAndSetting();
    // A fresh deal of the difficulty in play, as F2 deals: the stored deal number (or the day of
    // a daily challenge) would deal the solved deal again.
    settings_.isCalendarGame = false;
    OnNewGamePressed();
  };
  auto restart = [this] {
    links_.windows->CloseTopWindow();
    GeneralRestartGame();
  };
  links_.windows->ShowDialog(StageQuestion::RetryGame,
                             {StageButton{StageCaption::NewGame, 2, platform::WhileAlive(*this, newGame)},
                              StageButton{StageCaption::Restart, 0, platform::WhileAlive(*this, restart)}});
}

void StageManager::OnUndoPressed() {
  if (solutionPlaying_ || replay_) return;
  if (links_.table->IsMoving()) FinishMotions();
  if (!executor.HasCommands()) return;
  playerMoved_ = false;
  tableChanged_ = true;
  safeHomePending_ = false;
  SetSpeed(table::Speed::Undo);
  std::string history;
  for (const auto& command : executor.executedCommands) history += command->Name() + " ";
  platform::Log::Info(kTag, "executor " + history);
  // An undo counts as a move. The resumed game shows the counter the player last saw; saved
  // before the undo shortens the list, so the daily game's list is written with it.
  managerLogic->AddMoves();
  const std::vector<table::DataCardResume> before = links_.table->RecordedMoves();
  // The score penalty saved here may be more than the one after an undo the floor at 0 cuts
  // short, but both rebuild the score the undo leaves: 0.
  storage::PlayerPrefAPI::Store().Atomically([&] {
    SaveCounters();
    executor.Unexecute();
    // What the undo took off the saved list is what redo plays again.
    const std::size_t left = std::min(before.size(), links_.table->RecordedMoves().size());
    redo_.Push({before.begin() + static_cast<std::ptrdiff_t>(left), before.end()});
    SaveRedo();
  });
  // The positions proved winnable above the history no longer lie behind the table.
  while (!winnableDepths_.empty() && winnableDepths_.back() > links_.table->RecordedMoves().size()) {
    winnableDepths_.pop_back();
  }
  SaveCoach();
  // An offer or a completion waiting for the table as it was before the undo must not run.
  CancelPending();
  if (!solitaire->IsCommunityHasAllOpenCard() && hud) hud->VisibleButtonComplete(false);
}

void StageManager::OnRedoPressed() {
  if (solutionPlaying_ || replay_ || !solitaire || !commandBuilder) return;
  if (links_.table->IsMoving()) FinishMotions();
  std::optional<RedoList::Step> step = redo_.Pop();
  if (!step) return;
  // The stored list is outside input, and the table must be the one the moves were undone from.
  for (std::size_t i = 0; i < step->size(); ++i) {
    const table::DataCardResume& move = (*step)[i];
    if (const std::string refusal = ReplayRefusal(move.id, move.bestPlaceId, move.parentID); !refusal.empty()) {
      platform::Log::Warning(kTag, "redo of " + std::to_string(move.id) + "+" + std::to_string(move.bestPlaceId) +
                                       " dropped: it " + refusal);
      ClearRedo();
      return;
    }
    managerLogic->StartCountGame();
    if (i == 0) RememberMove(move.id, move.bestPlaceId);
    SetSpeed(table::Speed::Move);
    PlaySlide(move.id);
    executor.Execute(
        commandBuilder->CreateMoveCardAndTryOpenParentCommand(move.id, move.bestPlaceId, move.parentID, true, false),
        true);
    // Undone again as the one step it was undone as.
    if (i > 0) executor.JoinLast();
    // A redone move is paid and counted as the move it was.
    managerLogic->AddMoves();
    storage::PlayerPrefAPI::Store().Atomically([&] {
      SaveCounters();
      links_.table->AddDataCard(move.id, move.bestPlaceId, move.parentID);
      SaveRedo();
    });
  }
  if (links_.narration && lastMove_) links_.narration->MoveMade(lastMove_->move, lastMove_->card, MoveMaker::Player);
  playerMoved_ = true;
  tableChanged_ = true;
  safeHomePending_ = settings_.isSafeMovesHomeSet;
  CancelPending();
}

void StageManager::OnHintsPressed() {
  if (solutionPlaying_ || replay_) return;
  ++hintsUsed_;
  if (settings_.isSoundSet) storage::Sound::instance().Creack();
  managerLogic->StartCountGame();
  FinishMotions();
  if (commandUpdater) commandUpdater->Reset();
  std::vector<CommandPtr> list;
  // On a winnable table the first hint is the next move of a win.
  const auto line = watch_->Steps();
  if (!line.empty()) list.push_back(std::make_unique<MoveHintCommand>(*viewer, line.front().idFrom, line.front().idTo));
  for (const auto& hint : GetHints()) {
    if (!line.empty() && hint.idFrom == line.front().idFrom && hint.idTo == line.front().idTo) continue;
    if (hint.action == SolitaireEngine::State::ShiftDeckOnece) {
      viewer->BlinkCard(hint.idFrom);
      return;
    }
    list.push_back(std::make_unique<MoveHintCommand>(*viewer, hint.idFrom, hint.idTo));
  }
  if (list.empty() || !commandUpdater) return;
  if (links_.narration) {
    const SolitaireEngine::ContractCommand shown = line.empty() ? GetHints().front() : line.front();
    const auto now = TablePosition::Read(*links_.piles);
    if (const auto move = now ? now->MoveOf(shown.idFrom, shown.idTo) : std::nullopt) {
      links_.narration->MoveMade(*move, shown.idFrom, MoveMaker::Hint);
    }
  }
  SetSpeed(table::Speed::Hint);
  // The HUD's trigger and the list runner may outlive the controller.
  if (hud) {
    hud->setTrigger(false, platform::WhileAlive(*this, [this] {
      if (commandUpdater) commandUpdater->Reset();
      FinishMotions();
      if (hud) hud->HideTriggers();
    }));
  }
  commandUpdater->ExecuteList(std::move(list), {}, platform::WhileAlive(*this, [this] {
    if (hud) hud->HideTriggers();
  }));
}

}  // namespace control
