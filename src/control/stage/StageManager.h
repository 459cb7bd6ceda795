#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/IScoringHost.h"
#include "control/GameRecord.h"
#include "control/IStageFlow.h"
#include "control/commands/CommandExecutor.h"
#include "control/commands/IManagerBaseCommands.h"
#include "control/commands/RedoList.h"
#include "control/stage/IHUDGameActions.h"
#include "control/replay/GameLeftForReplay.h"
#include "control/replay/ReplayScript.h"
#include "control/solve/LosingMove.h"
#include "control/solve/LosingMoveWarning.h"
#include "control/solve/Winnability.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageNarration.h"
#include "control/stage/IStageSettings.h"
#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "solver/GameText.h"
#include "solver/Move.h"
#include "platform/world/Behaviour.h"
#include "table/ICardActions.h"
#include "table/IHUDActions.h"
#include "table/IResumeReplay.h"
#include "table/IViewBaseCommands.h"
#include "table/Speed.h"

namespace SolitaireEngine {
class ICardView;
class IHUDHint;
class ITableView;
class Solitaire;
}  // namespace SolitaireEngine
namespace storage {
class GameSettings;
}
namespace table {
class IUserActivity;
}

namespace control {

class CommandBuilder;
class CommandListUpdater;
class GameFlowDispatcher;
class LevelManager;
class ManagerLogic;
struct ReplayState;
class IStageHUD;
class IStageTable;
class IStageWindows;
class ITableUndo;
class StageCompletion;
class ShortestKnown;
class StatsSettings;
class WinnabilityWatch;

// The scene objects the controller works with; the game's assembly fills them in before it builds
// the controller, which refuses to be built without them. Only the activity, cardDance (the
// hand-over then runs at once), the flow (routes ignored) and the two review hooks (no review
// prompt then) may stay empty.
struct StageLinks {
  table::IViewBaseCommands* viewer = nullptr;
  // The piles as the rules read them.
  SolitaireEngine::ITableView* piles = nullptr;
  IStageTable* table = nullptr;
  ITableUndo* undo = nullptr;
  IStageHUD* hud = nullptr;
  SolitaireEngine::IHUDHint* hudHint = nullptr;
  IStageWindows* windows = nullptr;
  // Plays hint lists and solutions, one command after the other.
  CommandListUpdater* listRunner = nullptr;
  // The frame-rate governor's activity notices.
  table::IUserActivity* activity = nullptr;
  // Plays the card dance, then calls its argument.
  std::function<void(std::function<void()>)> cardDance;
  // The player's spoken feedback, told of named places, moves and verdicts; may stay empty.
  IStageNarration* narration = nullptr;
  // After every completed game: whether the review gate opens, and the review request it allows.
  std::function<bool()> reviewGate;
  std::function<void()> showRatePopup;
  // The scene's routes between the table, the menu, the calendar and the settings.
  GameFlowDispatcher* flow = nullptr;
};

// The controller of the game on the table: deals, takes the player's card and HUD actions, runs
// the clock, detects the end and hands over to the result windows. One per scene.
class StageManager : public platform::Behaviour,
                     public table::IHUDActions,
                     public table::ICardActions,
                     public IManagerBaseCommands,
                     public IStageFlow,
                     public table::IResumeReplay,
                     public IScoringHost,
                     public IHUDGameActions,
                     public IStageSettings {
 public:
  static constexpr int easy = 0;
  static constexpr int medium = 1;
  static constexpr int hard = 2;
  static constexpr double kOfferDelay = 0.5;
  static constexpr double kButtonAutoCompleteDelay = 0.1;

  explicit StageManager(StageLinks links);
  ~StageManager() override;
  StageManager(const StageManager&) = delete;
  StageManager& operator=(const StageManager&) = delete;

  IStageHUD* hud = nullptr;
  IManagerBaseCommands* manager = nullptr;
  table::IViewBaseCommands* viewer = nullptr;
  std::unique_ptr<SolitaireEngine::Solitaire> solitaire;
  CommandExecutor executor;
  CommandListUpdater* commandUpdater = nullptr;
  std::unique_ptr<CommandBuilder> commandBuilder;
  std::unique_ptr<ManagerLogic> managerLogic;
  bool triggerCompleteGame = false;
  std::vector<int> cardContainer;
  int difficulty = easy;
  std::vector<SolitaireEngine::Card> removedCards;
  table::DealContract dealContract;
  bool isBestTime = false;
  std::unique_ptr<LevelManager> _levelManager;

  // The application's persistent data folder; the game's assembly sets it.
  static inline std::filesystem::path persistentDataPath = ".";
  static std::filesystem::path DailyChallengeSavePath();
  // "daily_challenge_" + year-month-day of the settings' daily challenge, without leading zeros.
  static std::string GetDailyChallengeGameMode(const storage::GameSettings& settings);

  // ---- frame ----
  void Start() override;
  void Update() override;
  // Leaving the window (quit, or focus lost) keeps the clock of the game in progress, which is
  // otherwise stored only with each move.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // ---- flow ----
  void OnNewGame(bool isNumberedGame, int customSeed) override;
  void OnRestartGame() override;
  void OnContinueGame() override {}
  void OnPause() override {}
  bool CanContinueGame() const override;
  void ClearAllDataCard(bool isAll) override;
  void GeneralNewGame();
  void NumberedNewGame() override;
  void GeneralRestartGame() override;
  void GeneralBackToMenu();
  void GeneralBackToCalendar();
  void GeneralOtherGames();
  void GeneralBackToSettings();
  void ResetActivity();
  void Resume(int id, int best_place_id, int parent_id) override;
  void ReplayEnded(std::optional<std::size_t> endedEarlyAfter) override;
  void ButtonAutoComplete() override;
  void OnAuto() override;
  // The table after a win hands over to the result window (the win window's closing callback).
  void OnCardDance();
  void OnGameCompletedAction();
  void OnRunNewGame();

  // ---- hints ----
  bool HasHint() const override;
  std::vector<SolitaireEngine::ContractCommand> GetHints() const;
  // The source card of a hint chosen at random; -1 without hints.
  int GetRandomHint();
  bool GetBestTime() const { return isBestTime; }
  SolitaireEngine::Solitaire* GetSolitaire() const { return solitaire.get(); }
  // The number of the deal on the table; none before the first.
  std::optional<int> DealInPlay() const { return dealInPlay_; }
  // The hint playback controls of the HUD.
  void PauseSolution() override;
  void ResumeSolution(table::Speed speed) override;

  // ---- the solver at the table ----
  // Plays the solver's line from the table as it stands, with the playback controls; when the
  // position is not known to be winnable, says so instead.
  void SolveFromHere() override;
  bool IsPlayingSolution() const { return solutionPlaying_; }
  Winnability GetWinnability() const;
  WinnabilityWatch& Watch() const { return *watch_; }
  // The HUD's text of the deal in play: its number, or the day of a daily challenge.
  DealOnTable TableDeal() const;
  // The mode of the deal in play, fixed when it was dealt: a win or a new choice in the menus
  // changes the flags of the next game, not this one's.
  GameMode GameModeInPlay() const;
  // Deals the deal on the table again from its start, as a game in progress.
  void ReplayDeal();
  // Keyboard play: moves the longest run that may go from one place to another, or taps the top
  // card of a place; false when the rules refuse or the place is empty.
  bool MovePlace(solver::Place from, solver::Place to) override;
  bool TapPlace(solver::Place place) override;
  // Lights the cards that would move from a place (its top run), clearing the last mark; false
  // when the place has no card.
  bool MarkPlace(std::optional<solver::Place> place) override;
  void ShowLosingMove() override;
  void BackToWinnable() override;

  // ---- positions and games as text ----
  void CopyPosition() override;
  void CopyGame() override;
  void Paste() override;
  // The game on the table as text: its deal (or the pasted position it started from) and its
  // moves; none while it can't be told (no game yet, or a move the rules can't place).
  std::optional<solver::TextGame> GameInPlay() const;
  // Opens the position, game or share code of a text from outside as the classic game in
  // progress: a deal with no moves as that numbered deal, anything else as a game of its own (no
  // statistics, no history) at the table its moves reach. False, with why in error and nothing
  // changed, when the text does not read or the table can't take it now.
  bool OpenText(std::string_view text, std::string& error);
  // A file dropped on the window, read within a bound, opened as OpenText opens a text; what it
  // did is said on the table.
  void OpenDroppedFile(const std::string& path);
  // The pasted position the game on the table started from; none for a deal.
  const std::optional<solver::TextBoard>& PastedInPlay() const { return pastedInPlay_; }
  // The move that lost the game on the table, once the check has proved it; none while the
  // table is winnable, unknown, or lost from the deal on.
  const std::optional<LosingMove>& LosingMoveOfGame() const { return losingMove_; }
  LosingMoveWarning& Warning() { return warning_; }

  // ---- replay ----
  // Plays a game again on the table from its deal, with the playback controls of a solution plus
  // step back and step forward. Nothing it does reaches the statistics, the history or the saved
  // game: the game in progress stays in the store as it was, and ExitReplay (or the next process)
  // deals it again from there, counters, clock, undo and redo included. A replay started during
  // another replaces it. False, with nothing changed, while a solution plays or before a deal.
  bool ReplayGame(ReplayScript script);
  // Back to the game in progress; nothing without a replay.
  void ExitReplay();
  bool IsReplaying() const { return replay_ != nullptr; }
  void StepReplay(int direction) override;
  // The replay's steps on the table and all its steps; 0 without a replay.
  std::size_t ReplayStepsPlayed() const;
  std::size_t ReplaySteps() const;

  // How long ShowLosingMove shows the move.
  static constexpr double kLosingMoveSeconds = 2.0;

  // ---- ICardActions ----
  void OnClickCard(int id, int parent_id) override;
  void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id) override;
  void OnClickDeck() override {}
  void OnTurnDeck() override {}
  void OnClickAnywhere() override;

  // ---- IHUDActions ----
  void OnBackToMenuPressed() override;
  void OnShowManualPressed() override;
  void OnOptionsPressed() override;
  void OnNewGamePressed() override;
  void OnRestartPressed() override;
  void OnDailyChallengePressed() override;
  void OnStatisticPressed() override;
  void OnHintsPressed() override;
  void OnUndoPressed() override;
  void OnRedoPressed() override;
  void OnNoUsefulHintsPressed() override;
  void OnExitSolution() override;
  void OnOtherGamesPressed() override;

  // ---- IManagerBaseCommands ----
  void Move(int idFrom, int idTo) override;
  void TurnCard(int id) override;
  void ShiftDeck() override;
  void UndoShiftDeck() override;
  void ReverseDeck(bool isOpenCard) override;
  void Score(int score) override;
  void SetThronCardMove(int id, bool isMoved) override;
  void SetCommunityCardMove(int id, bool isMoved) override;

  // ---- IHUDGameActions ----
  int GetDifficulty() const override { return difficulty; }
  void SetDifficulty(int value) override { difficulty = value; }

  // ---- IScoringHost ----
  int Difficulty() const override { return difficulty; }
  bool HasHud() const override { return hud != nullptr; }
  void ShowScore(int score) override;
  void ShowMoves(int moves) override;
  void ShowTime(int wholeSeconds) override;
  bool BlinkRandomHint() override;

  storage::GameSettings& Settings() const { return settings_; }
  StatsSettings& Stats() const;
  IStageWindows* Windows() const { return links_.windows; }
  const std::function<void(std::function<void()>)>& cardDanceHook() const { return links_.cardDance; }
  const StageLinks& Links() const { return links_; }

  // The game in play as the history keeps it, its moves as saved now (before a completion clears
  // them); its counters are taken when it is kept.
  GameRecord RecordOfGameInPlay() const;
  // Keeps the game in play in the history with its counters as they stand, once, and only a game
  // that began; gives the record kept. Called inside the store's Atomically with the statistics
  // the ending changed.
  std::optional<GameRecord> KeepInHistory(GameRecord record, GameRecord::Result result, const std::string& ending);
  // The solver's move counts of the deals played, searched in the background.
  ShortestKnown& ShortestKnownCounts() const { return *shortestKnown_; }

 private:
  static table::DealContract DefaultDealContract();
  // Throws std::invalid_argument naming the first link the controller can't work without.
  static const StageLinks& Checked(const StageLinks& links);

  platform::Routine SetupRoutine(std::function<void()> onDone);
  void InitSolitaire();
  // Builds the engine on the pasted position kept as the classic game in progress, when there
  // is one (and no daily or numbered deal was asked for); false otherwise.
  bool InitPastedGame();
  // Puts text on the clipboard and says so.
  void Copy(const std::string& text, StageMessage done);
  void InitHUD();
  void CloseNewGame(bool isNumberedGame, int customSeed);
  void CheckFinishUpdate();
  void OnGameCompleted();
  // Runs the action once, seconds from now, through the frame loop, unless a new deal, a
  // restart or an undo comes first (CancelPending).
  void Later(double seconds, std::function<void()> action);
  platform::Routine LaterRoutine(double seconds, std::function<void()> action);
  // Drops the delayed offer and completion: they were meant for a table that has changed. The
  // checks may run again on the table as it is now.
  void CancelPending();
  void ShowAutoCompleteIfStillAllowed();
  void CompleteIfStillWon();

  // A player move that the rules accepted: the move with undo, the counter, the saved list.
  void PlayMove(int id, int dest, int parent_id);
  // A card with cards on it never goes to a foundation or a free cell, whatever asked for it;
  // true (and logged) when this move would.
  bool RefusesRunToSingleSpot(int id, int dest) const;
  void SaveCounters() const;
  // Stores the redo list with the game and the move list it follows.
  void SaveRedo() const;
  // Forgets what redo could play again, in memory and in the store.
  void ClearRedo();
  // Takes back the stored redo list once the saved moves are on the table again.
  void ResumeRedo();
  // The game the stored counters of the deal in play belong to, as the store names it.
  std::string CountersGame() const;
  // Its name for a pasted game.
  static constexpr const char* kPastedCounters = "pasted";
  // A day's game left for another deal keeps, beside its moves, the counters it was left with, so
  // the calendar brings it back as it stood.
  void KeepDailyGameLeft();
  void KeepClockOfGameInProgress() const;
  void SetSpeed(table::Speed speed) const;
  void FinishMotions() const;
  void PlaySlide(int id) const;
  void PlayRefusal() const;
  // The card view on top of a place (none for the foundations), or nullptr.
  const SolitaireEngine::ICardView* TopCardOf(solver::Place place) const;
  // Why a saved record can't be replayed on the table as it is now; empty when it can.
  std::string ReplayRefusal(int id, int best_place_id, int parent_id) const;
  void OnBreakGameReturnToCalendarClose();
  void PopUpExitSolution();
  GameFlowDispatcher* Flow() const;

  // Once the table is still: the next safe card home, then the check of the position.
  void FollowTable();
  void ObserveTable();
  bool TableIsStill() const;
  bool PlaySafeMoveHome();
  void ShowWinnability();
  // The player's move about to be played, as the solver names it, kept to name it if it loses.
  void RememberMove(int id, int dest);
  // After a verdict: the losing move found or forgotten, the last winnable depth kept.
  void FollowVerdict();
  void HideLosingMove();
  // With the warning on, a player's move that would lose a table proved winnable is held and the
  // player asked; true when it is held. Automatic moves never come here.
  bool HoldsLosingMove(int id, int dest, int parent_id);
  void AskAboutLosingMove(int id, int dest, int parent_id);
  // A new deal or a restart: no verdict of the old table says anything of the new one.
  void ForgetVerdicts();
  // The losing move and the winnable positions kept with the saved game, and taken back on resume.
  void SaveCoach();
  void ResumeCoach();
  void StartSolution();
  // The solution's steps as moves of the table, with the card each moves, for the narration;
  // none without one.
  std::vector<std::pair<solver::Move, int>> SpokenSteps(const std::vector<SolitaireEngine::ContractCommand>& steps) const;
  void StopSolution();
  void OnSolutionPlayed();
  // The replay's deal on the table, once the old one is gone.
  platform::Routine ReplayDealRoutine();
  // Plays the replay's next step; false at its end or when the table refuses it.
  bool ReplayForward();
  bool ReplayBack();
  void FollowReplay();
  void OpenReplayTable();
  void ShowReplayCounters() const;

  StageLinks links_;
  storage::GameSettings& settings_;
  std::unique_ptr<StageCompletion> completion_;
  std::vector<platform::RoutineId> pending_;
  // Every int is a deal number, so "no deal yet" is the empty value.
  std::optional<int> dealInPlay_;
  // The position a pasted game on the table started from; none for a deal.
  std::optional<solver::TextBoard> pastedInPlay_;
  // Where the deal on the table puts the cards its columns leave (a pasted position's).
  std::vector<table::DealOverflow> dealOverflow_;
  // The daily deck seed of the day's game on the table; none for another game.
  std::optional<int> dailySeedInPlay_;
  // The stored score penalty of the game being dealt, taken when its replay ends.
  int resumedPenalty_ = 0;
  // The process is quitting and the game has been kept.
  bool quit_ = false;
  // The game in play is in the history already (its ending was kept), until the next one starts.
  bool keptInHistory_ = false;
  // Hints asked for in the game in play.
  int hintsUsed_ = 0;
  // The player's moves when Solve From Here took the table over (it drops the saved list).
  std::optional<std::string> movesBeforeSolution_;
  std::unique_ptr<WinnabilityWatch> watch_;
  std::unique_ptr<ShortestKnown> shortestKnown_;
  // The table changed by a move of the player since it was last observed.
  bool playerMoved_ = false;
  // A move or an undo changed the table, which has not been observed since: its verdict is not
  // known yet.
  bool tableChanged_ = false;
  // A player's move may have bared safe cards for the foundations.
  bool safeHomePending_ = false;
  bool solutionPlaying_ = false;
  // Solve-from-here waits for the running check.
  bool solveWanted_ = false;
  // The lowest card lit by MarkPlace, or 0.
  int markedCard_ = 0;
  std::optional<std::pair<Winnability, bool>> shownMark_;
  RedoList redo_;
  std::optional<LosingMove> lastMove_;
  LosingMoveWarning warning_;
  std::optional<LosingMove> losingMove_;
  // The card and place ShowLosingMove has on the table, and the routine that takes it away.
  std::optional<std::pair<int, solver::Place>> shownLosingMove_;
  platform::RoutineId losingMoveRoutine_{};
  // The positions the check proved winnable by their number of saved moves, lowest first; one
  // past the table's is dropped as the undo passes it.
  std::vector<std::size_t> winnableDepths_;
  std::size_t observedDepth_ = 0;
  // The coach's memory as last stored.
  std::string savedCoach_;
  // The replay on the table, while there is one.
  std::unique_ptr<ReplayState> replay_;
  // The game in progress as a replay found it, for its deal again once the replay is left.
  std::optional<GameLeftForReplay> afterReplay_;
};

}  // namespace control
