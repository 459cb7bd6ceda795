// The solver at the table for StageManager: the winnability mark, safe cards home, solution
// playback and keyboard play.
#include <memory>
#include <string>

#include "control/ManagerLogic.h"
#include "control/commands/CommandBuilder.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/ContractCommandConverter.h"
#include "control/replay/ReplayState.h"
#include "control/solve/CoachMemory.h"
#include "control/solve/TablePosition.h"
#include "control/solve/WinnabilityWatch.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageTable.h"
#include "control/stage/StageCompletion.h"
#include "platform/Log.h"
#include "control/stage/StageManager.h"
#include "engine/ITableView.h"
#include "engine/Solitaire.h"
#include "platform/scene/Lifetime.h"
#include "solver/AutoPlay.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"

namespace control {
namespace {

// Gives -1 both for a card that was not found and for one without a parent, so callers can pass
// the result of FindCardItem straight in.
int ParentIdOf(const SolitaireEngine::ICardView* card) {
  return card && card->parentCard() ? card->parentCard()->Id() : -1;
}

}  // namespace

// ---------------------------------------------------------------- following the table

bool StageManager::TableIsStill() const {
  // Three things can still be moving cards: the table's own motions, an automatic move on the
  // piles, and commands the list runner has yet to play. A position is only worth reading or
  // checking once all three are done.
  return links_.table->IsAtRest() && !links_.piles->IsAutoMoveActive() && !links_.listRunner->executor.HasNext();
}

void StageManager::FollowTable() {
  ObserveTable();
  // At every frame, so that a verdict goes with the table it was found for.
  ShowWinnability();
}

// Works only on a table at rest. Safe cards go home first, one per call: each sent card ends the
// call, and safeHomePending_ stays set until a still table has none left. The watch is therefore
// not given the positions in between, only the one where this settles.
void StageManager::ObserveTable() {
  if (!solitaire || !commandBuilder || !TableIsStill()) return;
  if (safeHomePending_ && !solutionPlaying_) {
    if (PlaySafeMoveHome()) return;
    safeHomePending_ = false;
  }
  // The depth is taken together with the position, so the verdict that follows belongs to that
  // number of recorded moves. If the position can't be read, playerMoved_ and tableChanged_ stay
  // set and the next still frame tries again.
  if (const auto now = TablePosition::Read(*links_.piles)) {
    watch_->Observe(*now, playerMoved_);
    observedDepth_ = links_.table->RecordedMoves().size();
    playerMoved_ = false;
    tableChanged_ = false;
  }
  watch_->Poll();
  FollowVerdict();
  // A solution asked for during a check was parked by SolveFromHere and starts here, once the
  // verdict is in.
  if (solveWanted_ && watch_->State() != Winnability::Checking) {
    solveWanted_ = false;
    StartSolution();
  }
}

Winnability StageManager::GetWinnability() const { return watch_->State(); }

// Turns the watch's verdict into what the coach remembers: the move that lost the game and the
// depths, in recorded moves, at which it could still be won. While tableChanged_ is set the
// verdict is about an older table and is not used.
void StageManager::FollowVerdict() {
  if (tableChanged_) return;
  const CoachMemory before{losingMove_, winnableDepths_};
  // The losing move counts as undone once fewer moves are recorded than its number: move 12 is
  // kept at depth 12 and dropped at depth 11.
  if (losingMove_ && observedDepth_ < static_cast<std::size_t>(losingMove_->number)) losingMove_.reset();
  switch (watch_->State()) {
    case Winnability::Winnable:
      losingMove_.reset();
      // Adding only a depth greater than the last keeps the list ascending and free of repeats,
      // which the search from its end in BackToWinnable relies on.
      if (winnableDepths_.empty() || winnableDepths_.back() < observedDepth_) winnableDepths_.push_back(observedDepth_);
      break;
    case Winnability::LostByMove:
      // The first move blamed stays: later moves on a lost table get the same verdict but must not
      // take its place.
      if (!losingMove_) losingMove_ = lastMove_;
      break;
    default:
      break;
  }
  if (before != CoachMemory{losingMove_, winnableDepths_}) SaveCoach();
}

void StageManager::SaveCoach() {
  // A replay's verdicts are not the game in progress's, whose memory stays as stored.
  if (replay_) return;
  const std::string text = CoachMemory{losingMove_, winnableDepths_}.ToText(CountersGame(), links_.table->RecordedMoves());
  // The verdict is followed at every still frame, so an unchanged text is not written to the store
  // again.
  if (text == savedCoach_) return;
  savedCoach_ = text;
  storage::PlayerPrefAPI::SaveCoach(text);
}

// The stored text is read against the game and the moves recorded at this moment, so both must be
// in place before the call.
void StageManager::ResumeCoach() {
  const CoachMemory memory =
      CoachMemory::FromText(storage::PlayerPrefAPI::LoadCoach(), CountersGame(), links_.table->RecordedMoves());
  losingMove_ = memory.losingMove;
  winnableDepths_ = memory.winnable;
  // Written anew from the memory just read, not copied from the store, so that SaveCoach compares
  // texts made the same way.
  savedCoach_ = memory.ToText(CountersGame(), links_.table->RecordedMoves());
}

// Must run before the move is made: the card is still looked up at its old place, and the number
// is one more than the moves recorded so far, so with 11 recorded this is move 12. The old value
// is cleared first, so that a move that can't be read leaves nothing behind rather than the blame
// on the one before.
void StageManager::RememberMove(int id, int dest) {
  lastMove_.reset();
  const auto now = TablePosition::Read(*links_.piles);
  if (!now) return;
  const int number = static_cast<int>(links_.table->RecordedMoves().size()) + 1;
  if (const auto move = now->MoveOf(id, dest)) lastMove_ = LosingMove{*move, id, number};
}

void StageManager::ShowLosingMove() {
  if (solutionPlaying_ || replay_) return;
  if (!losingMove_) {
    if (hud) {
      hud->ShowMessage(watch_->State() == Winnability::Lost ? StageMessage::LostFromTheStart : StageMessage::NoLosingMove);
    }
    return;
  }
  // Takes away an earlier mark together with its timer, which would otherwise put out the new one
  // too soon.
  HideLosingMove();
  if (!links_.piles->FindCardItem(losingMove_->card)) return;
  links_.table->ShowMovedCard(losingMove_->card, losingMove_->move.from, true);
  shownLosingMove_ = std::make_pair(losingMove_->card, losingMove_->move.from);
  losingMoveRoutine_ = StartRoutine(LaterRoutine(kLosingMoveSeconds, [this] {
    // Cleared before the call, so that HideLosingMove does not stop the routine it is being called
    // from.
    losingMoveRoutine_ = {};
    HideLosingMove();
  }));
  if (hud) hud->ShowLosingMove(*losingMove_);
}

void StageManager::HideLosingMove() {
  if (losingMoveRoutine_ != platform::RoutineId{}) StopRoutine(losingMoveRoutine_);
  losingMoveRoutine_ = {};
  // The card and place shown are kept apart from losingMove_, which FollowVerdict may have reset
  // while the mark is still on the table.
  if (!shownLosingMove_) return;
  if (links_.piles->FindCardItem(shownLosingMove_->first)) {
    links_.table->ShowMovedCard(shownLosingMove_->first, shownLosingMove_->second, false);
  }
  shownLosingMove_.reset();
}

// Undoes moves until the table is back at the latest earlier depth known to be winnable. With
// depths up to 8 known, move 9 the losing one and 11 moves recorded, the target is 8.
void StageManager::BackToWinnable() {
  if (solutionPlaying_ || replay_ || !solitaire) return;
  const std::size_t depth = links_.table->RecordedMoves().size();
  while (!winnableDepths_.empty() && winnableDepths_.back() > depth) winnableDepths_.pop_back();
  const Winnability state = tableChanged_ ? Winnability::Checking : watch_->State();
  if (state == Winnability::Winnable) {
    if (hud) hud->ShowMessage(StageMessage::StillWinnable);
    return;
  }
  // A table played on from one a move lost is lost too: no need to wait for its check.
  const bool pastLosingMove = losingMove_ && depth >= static_cast<std::size_t>(losingMove_->number);
  if (state == Winnability::Checking && !pastLosingMove) {
    if (hud) hud->ShowMessage(StageMessage::CheckPending);
    return;
  }
  std::optional<std::size_t> target;
  for (auto it = winnableDepths_.rbegin(); it != winnableDepths_.rend() && !target; ++it) {
    // Strictly less: the present depth is no way back, since a table known to be winnable has
    // already returned above.
    if (*it < depth) target = *it;
  }
  if (!target) {
    if (hud) hud->ShowMessage(StageMessage::NoEarlierWinnable);
    return;
  }
  // Each step back is an undo, paid as one; only the last glides. The positions are counted in
  // saved moves, which a resumed game has too.
  while (links_.table->RecordedMoves().size() > *target) {
    const std::size_t before = links_.table->RecordedMoves().size();
    OnUndoPressed();
    // An undo that takes nothing off the record ends the loop, which would otherwise run forever.
    if (links_.table->RecordedMoves().size() >= before) break;
  }
}

void StageManager::ShowWinnability() {
  // The table a move or an undo left has no verdict until it is observed.
  const Winnability state = tableChanged_ ? Winnability::Checking : watch_->State();
  const std::pair<Winnability, bool> mark{state, settings_.isWinnableMarkSet};
  // Called at every frame, so the HUD and the narration hear only of changes. The setting is part
  // of the pair: switching the mark on or off refreshes it even when the verdict stays the same.
  if (shownMark_ == mark) return;
  const bool flipped = mark.first == Winnability::LostByMove;
  shownMark_ = mark;
  if (links_.narration && mark.second) links_.narration->VerdictShown(mark.first);
  if (!hud) return;
  hud->ShowWinnability(mark.first, mark.second);
  if (flipped && mark.second) hud->PulseUndo();
}

// Sends home at most one card, looking through the free cells before the column tops. True means
// the table has changed and must come to rest before it is read again; false means nothing was
// played.
bool StageManager::PlaySafeMoveHome() {
  auto now = TablePosition::Read(*links_.piles);
  if (!now) return false;
  const solver::Position& p = now->Position();
  std::optional<solver::Move> safe;
  for (int i = 0; i < now->FreeCells() && !safe; ++i) {
    if (p.cells[i] != 0 && solver::AutoPlay::IsSafe(p, p.cells[i])) safe = solver::Move{solver::Place::Cell(i), solver::Place::Home(), 1};
  }
  for (int c = 0; c < solver::Position::kColumns && !safe; ++c) {
    if (p.heights[c] != 0 && solver::AutoPlay::IsSafe(p, p.Top(c))) safe = solver::Move{solver::Place::Column(c), solver::Place::Home(), 1};
  }
  if (!safe) return false;
  const auto step = now->Play(*safe);
  const SolitaireEngine::ICardView* card = step ? links_.piles->FindCardItem(step->idFrom) : nullptr;
  if (!card || !card->parentCard()) return false;
  // Read before the command runs, because the move gives the card a new parent and the record
  // needs the old one.
  const int parent = ParentIdOf(card);
  SetSpeed(table::Speed::Move);
  executor.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(step->idFrom, step->idTo, parent, true, false),
                   true);
  // Undone together with the move that let it go home.
  executor.JoinLast();
  tableChanged_ = true;
  managerLogic->AddMoves();
  if (links_.narration) links_.narration->MoveMade(*safe, step->idFrom, MoveMaker::AutoComplete);
  SaveCounters();
  links_.table->AddDataCard(step->idFrom, step->idTo, parent);
  return true;
}

// ---------------------------------------------------------------- solution playback

void StageManager::SolveFromHere() {
  if (solutionPlaying_ || replay_ || !solitaire || !commandBuilder || !commandUpdater) return;
  if (watch_->State() == Winnability::Checking) {
    solveWanted_ = true;
    return;
  }
  StartSolution();
}

// Plays the steps the watch found for the table. With no steps the message tells a search without
// an answer (Unknown) from a table that has no win.
void StageManager::StartSolution() {
  const auto steps = watch_->Steps();
  if (steps.empty()) {
    if (hud) {
      hud->ShowMessage(watch_->State() == Winnability::Unknown ? StageMessage::SolverGaveUp : StageMessage::SolverNoWin);
    }
    return;
  }
  managerLogic->StartCountGame();
  FinishMotions();
  commandUpdater->Reset();
  if (viewer) viewer->UnblinkAll();
  solutionPlaying_ = true;
  ClearRedo();
  // The saved table is dropped: a game left while its solution plays starts again from the deal.
  if (!movesBeforeSolution_) movesBeforeSolution_ = table::DataCardResume::ToText(links_.table->RecordedMoves());
  // Must come after the moves are copied to movesBeforeSolution_, which RecordOfGameInPlay uses
  // for the history. That copy is made only if there is none yet, so a second playback does not
  // replace the player's own moves.
  links_.table->ClearAllDataCard(settings_.isCalendarGame);
  ContractCommandConverter converter(*commandBuilder,
                                     [piles = links_.piles](int id) { return ParentIdOf(piles->FindCardItem(id)); });
  SetSpeed(table::Speed::Solution1x);
  if (hud) {
    hud->VisibleButtonComplete(false);
    hud->ShowSolutionControls(true);
  }
  // Each step is played as the player's move would be: it pays its points and counts on the HUD.
  commandUpdater->ExecuteList(converter.ConvertAutoCompleteContractCommandToICommand(steps),
                              platform::WhileAlive(*this, [this, spoken = SpokenSteps(steps), next = std::make_shared<std::size_t>(0)] {
                                // The counter is shared, so copies of this callback advance the
                                // same one. It grows at each step, spoken or not, to stay level
                                // with the playback.
                                managerLogic->AddMoves();
                                if (links_.narration && *next < spoken.size()) {
                                  links_.narration->MoveMade(spoken[*next].first, spoken[*next].second, MoveMaker::Playback);
                                }
                                ++*next;
                              }),
                              {});
}

std::vector<std::pair<solver::Move, int>> StageManager::SpokenSteps(
    const std::vector<SolitaireEngine::ContractCommand>& steps) const {
  // The steps are played through on a position read beforehand, because naming a move needs the
  // table as it is just before it. The list ends at the first step that can't be named, so it may
  // be shorter than the steps but its entries still match them by index. Without narration it is
  // empty.
  std::vector<std::pair<solver::Move, int>> spoken;
  auto table = links_.narration ? TablePosition::Read(*links_.piles) : std::nullopt;
  for (const auto& step : steps) {
    const auto move = table ? table->MoveOf(step.idFrom, step.idTo) : std::nullopt;
    if (!move) break;
    table->Play(*move);
    spoken.emplace_back(*move, step.idFrom);
  }
  return spoken;
}

void StageManager::StopSolution() {
  // Also withdraws a request still waiting for its check, even when no solution is playing.
  solveWanted_ = false;
  if (!solutionPlaying_) return;
  solutionPlaying_ = false;
  if (hud) hud->ShowSolutionControls(false);
}

void StageManager::OnSolutionPlayed() {
  platform::Log::Info("StageManager", "solution played out");
  StopSolution();
  completion_->OnSolutionCompleted();
}

// ---------------------------------------------------------------- keyboard play

const SolitaireEngine::ICardView* StageManager::TopCardOf(solver::Place place) const {
  std::vector<SolitaireEngine::ICardView*> slots;
  switch (place.kind) {
    case solver::PlaceKind::Column:
      slots = links_.piles->TableauSlots();
      break;
    case solver::PlaceKind::FreeCell:
      slots = links_.piles->FreeCellSlots();
      break;
    case solver::PlaceKind::Foundation:
      return nullptr;
  }
  if (place.index >= slots.size()) return nullptr;
  // Follows the children from the slot to the last one. An empty slot has none, so the walk ends
  // on the root itself and the result is null.
  const SolitaireEngine::ICardView* top = slots[place.index];
  while (top->childCard()) top = top->childCard();
  return top->isRoot() ? nullptr : top;
}

bool StageManager::MovePlace(solver::Place from, solver::Place to) {
  if (solutionPlaying_ || replay_ || !TableIsStill() || from == to) return false;
  auto now = TablePosition::Read(*links_.piles);
  if (!now) return false;
  // The longest run the rules let go there, as a drag of its lowest card would move it.
  const int longest = from.kind == solver::PlaceKind::Column ? now->Position().RunLength(from.index) : 1;
  // Tries the longest run first and then shorter ones: with a run of 5 and room to carry 3, counts
  // 5 and 4 are refused and 3 is played.
  for (int count = longest; count >= 1; --count) {
    const solver::Move move{from, to, static_cast<std::uint8_t>(count)};
    if (!now->Position().IsLegal(move, now->FreeCells())) continue;
    const auto step = now->Play(move);
    const SolitaireEngine::ICardView* card = step ? links_.piles->FindCardItem(step->idFrom) : nullptr;
    if (!card) return false;
    const int before = executor.executedCommands.size();
    OnClickAnywhere();
    OnDropCard(step->idFrom, ParentIdOf(card), {step->idTo});
    // The drop goes the same way as the player's own, and whether it was accepted shows only in
    // the list of executed commands having grown.
    return static_cast<int>(executor.executedCommands.size()) > before;
  }
  PlayRefusal();
  if (links_.narration) links_.narration->MoveRefused();
  return false;
}

// Moves the keyboard mark, where 0 in markedCard_ means none. The old mark goes first, even if the
// new place turns out empty, and its card is looked up again because it may have left the piles.
bool StageManager::MarkPlace(std::optional<solver::Place> place) {
  if (replay_) return false;
  if (markedCard_ != 0 && links_.piles->FindCardItem(markedCard_)) links_.table->MarkRun(markedCard_, false);
  markedCard_ = 0;
  if (!place) return true;
  const SolitaireEngine::ICardView* card = TopCardOf(*place);
  const auto now = TablePosition::Read(*links_.piles);
  const int run = !card ? 0 : place->kind == solver::PlaceKind::Column && now ? now->Position().RunLength(place->index) : 1;
  if (links_.narration && now) links_.narration->PlaceNamed(*place, now->Position(), run);
  if (!card) return false;
  // Climbs from the top card to the one the run starts with: a run of 3 takes two steps up.
  for (int lit = run; lit > 1 && card->parentCard(); --lit) card = card->parentCard();
  markedCard_ = card->Id();
  links_.table->MarkRun(markedCard_, true);
  return true;
}

// True means that the click was passed on, not that a card moved.
bool StageManager::TapPlace(solver::Place place) {
  if (solutionPlaying_ || replay_) return false;
  const SolitaireEngine::ICardView* card = TopCardOf(place);
  if (!card) return false;
  OnClickAnywhere();
  OnClickCard(card->Id(), ParentIdOf(card));
  return true;
}

}  // namespace control
