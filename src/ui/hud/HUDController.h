#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/solve/Winnability.h"
#include "control/stage/IStageHUD.h"
#include "engine/IHUDHint.h"
#include "platform/LiveInstance.h"
#include "platform/input/Keys.h"
#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Routine.h"
#include "ui/hud/ButtonModel.h"
#include "ui/hud/KeyboardPlay.h"
#include "ui/hud/StatusBar.h"
#include "ui/widgets/Localize.h"

namespace platform {
class Node;
class Text;
class World;
}  // namespace platform

namespace control {
class CustomSeedField;
class IHUDGameActions;
}  // namespace control
namespace storage {
class GameSettings;
}
namespace table {
class IHUDActions;
class ICardActions;
class ITableLook;
}  // namespace table

namespace ui {

class HideBottomPanelAnim;
class InputField;
class PopUpWindow;
class SpokenFeedback;
class UiButton;

// The layer of bars and buttons over the table. Presses become calls of the game controller;
// the controller, the scoring, the table and the rules call its display operations.
class HUDController : public platform::Behaviour,
                      public control::IStageHUD,
                      public SolitaireEngine::IHUDHint,
                      public platform::LiveInstance<HUDController> {
 public:
  static constexpr float kBannerPortrait = 140.0f;
  static constexpr float kBannerLandscape = 320.0f;
  // How long the capacity message and the no-hints notice stay up.
  static constexpr double kHintSeconds = 3.0;
  static constexpr double kNoHintsSeconds = 1.5;

  explicit HUDController(storage::GameSettings& settings);
  ~HUDController() override;

  // The live HUD, or nullptr.
  static HUDController* instance();
  // The live HUD; on first use builds the "HUD" layout under the world's root.
  static HUDController& Ensure(platform::World& world);

  // The game controller, as its three faces.
  void SetController(table::IHUDActions* hud, table::ICardActions* cards, control::IHUDGameActions* game);
  // The table that shows a face set the F key picks; nullptr: no table to show it on.
  void SetTableLook(table::ITableLook* look) { tableLook_ = look; }

  table::IHUDActions* managerHUD = nullptr;
  table::ICardActions* managerCardActions = nullptr;
  control::IHUDGameActions* managerGame = nullptr;
  platform::Node* topPanelPortrait = nullptr;
  std::vector<platform::Node*> hintsShow;
  std::vector<platform::Node*> noHintsDetected;
  std::vector<platform::Text*> textsHint;
  std::vector<StatusBar> statusBars;
  PopUpWindow* popUpWindow = nullptr;
  PopUpWindow* numberedDealWindow = nullptr;
  HideBottomPanelAnim* bottomPanel = nullptr;
  HideBottomPanelAnim* bottomPanelLandscape = nullptr;
  std::vector<UiButton*> buttonsAction;
  bool playClicked = false;
  platform::Node* adsOffsetPort = nullptr;
  platform::Node* adsOffsetLand = nullptr;
  std::vector<platform::Text*> playModes;
  std::vector<platform::Node*> buttonAutoComplete;
  // Back to winnable: shown while the mark says the table is lost.
  std::vector<platform::Node*> buttonBackToWinnable;
  // The felt recesses of the two slot groups and the marks of the foundation slots, per layout.
  struct SlotMarks {
    bool portrait = true;
    platform::Node* foundationsFrame = nullptr;
    platform::Node* freeCellsFrame = nullptr;
    std::vector<platform::Node*> aces;
  };
  std::vector<SlotMarks> slotMarks;
  platform::Node* portraitLayout = nullptr;
  platform::Node* landSpaceLayout = nullptr;
  platform::Node* triggerLess = nullptr;
  platform::Node* triggerFull = nullptr;
  std::function<void()> actionForTrigger;
  bool WinGame = false;
  bool isBottomPanelShown = true;
  // The layer above the table that holds the menus, the catchers and the notices.
  platform::Node* overlay = nullptr;
  // The overlay is a sibling of the HUD at the root, so it draws over the table, but its
  // catchers, menus and fields call into the HUD: it is the HUD's, and goes with it.
  void AdoptOverlay(platform::Node* node);
  // The deal's text and the winnability mark (a pill with its text), one of each per layout.
  std::vector<platform::Text*> dealLabels;
  std::vector<platform::Node*> winnableMarks;
  // The undo buttons, pulsed when a move loses a winnable position.
  std::vector<platform::Node*> undoButtons;
  int undoPulses = 0;
  // Play, pause, 2x, 3x and exit of solution playback, over the bottom panel.
  platform::Node* solutionBar = nullptr;
  control::Winnability winnability = control::Winnability::Checking;
  control::GameMode gameMode = control::GameMode::Winning;
  bool winnabilityShown = true;
  KeyboardPlay keyboard;
  // Says the notices, and the counters on the I key; nullptr: the game's assembly gave none.
  SpokenFeedback* spoken = nullptr;
  InputField* seedInput = nullptr;
  std::unique_ptr<control::CustomSeedField> customSeedField;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // ---- button handlers ----
  void OnNewPressed();
  void OnCalendarPressed();
  void OnHintsPressed();
  void OnUndoPressed();
  void OnRedoPressed();
  // The winnability mark pressed (or L): the move that lost the game is shown.
  void OnWinnableMarkPressed();
  void OnBackToWinnablePressed();
  void OnPressAutoComplete();
  void OnBackToMenuPressed();
  void OnManualPressed();
  void OnOtherGamesPressed();
  void OnOptionsPressed();
  void OnExitSolutionPressed();
  // A replay's step back and step forward.
  void OnStepBackPressed();
  void OnStepForwardPressed();
  void OnPauseSolutionPressed();
  void OnPlaySolutionPressed();
  void OnX2SolutionPressed();
  void OnX3SolutionPressed();
  void ToggleBottomPanel() override;
  void triggerClick();

  // ---- display operations ----
  void SetMove(int moves) override;
  void SetTime(int seconds) override;
  void SetScore(int score) override;
  void ResetStatusBars() override;
  void SetBarsVisibility(bool moves, bool time, bool score) override;
  void VisibleButtonsAction(bool interactive) override;
  void VisibleLayout(bool visible) override;
  void VisibleButtonComplete(bool visible) override;
  void setTrigger(bool isFull, std::function<void()> action) override;
  void HideTriggers() override;
  void RefreshLayout() override;
  void EnableBannerSpace(bool enabled);
  void ShowHint(int moveCard, int freeCard) override;
  void ShowGameMode(control::GameMode mode) override;
  void ShowWinnability(control::Winnability mark, bool shown) override;
  void PulseUndo() override;
  void ShowDeal(const control::DealOnTable& deal) override;
  void ShowSolutionControls(bool visible) override;
  void ShowReplayControls(bool visible) override;
  // Whether the HUD plays this key itself now (a replay's arrows), ahead of the keyboard's focus.
  bool TakesKey(const platform::KeyEvent& event) const;
  // A notice over the table for a few seconds.
  void ShowMessage(control::StageMessage message) override;
  void ShowLosingMove(const control::LosingMove& move) override;
  void ShowMessage(control::StageMessage message, const std::string& why) override;
  // A window of the stack, the play menu or the numbered-deal window is open.
  bool CoversTable() const override;
  // The roots the keyboard's focus walks while no window is open: the open menu (the numbered
  // deal, else the play menu), else the HUD with its overlay.
  std::vector<platform::Node*> KeyboardLayer();
  void OnSolvePressed();
  // Copy position, Copy game and Paste: the menu closes, then the controller acts.
  void OnTextPressed(void (control::IHUDGameActions::*action)());

  // The mark's text and colour for each state.
  static widgets::TaggedText WinnabilityText(control::Winnability mark);
  static platform::Color WinnabilityColor(control::Winnability mark);

  // The mode label's text: "DAILY", "RANDOM" or "WINNING".
  static const widgets::TaggedText& GameModeText(control::GameMode mode);
  // The entries of the play menu, in order.
  std::vector<ButtonModel> PlayMenuEntries();
  // The play menu's entries, as many as it has slots.
  static constexpr std::size_t kPlayMenuEntries = 11;
  // The game mode of the analytics events.
  std::string AnalyticsGameMode() const;

  // A keyboard shortcut (Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z, H, F2 / Ctrl+N, Ctrl+R, I the counters
  // aloud) or keyboard play (KeyboardPlay).
  void OnKey(const platform::KeyEvent& event);
  // Whether the shortcuts and the back key belong to the table now.
  bool TableHasFocus() const;
  // The F key: the four-colour faces, and from them back to the set chosen before.
  void ToggleFourColourFaces();

 private:
  table::ITableLook* tableLook_ = nullptr;
  // The face set the F key left, to go back to; -1: none this run.
  int facesBeforeFourColour_ = -1;
  void ClosePlayState() { playClicked = false; }
  void ChooseDifficulty(int difficulty);
  void RestartGame();
  void OpenStats();
  void OpenNumberedDeal();
  void CloseNumberedDeal();
  void DealNumbered();
  void SendAchievement(const std::string& counter);
  bool Portrait() const;
  void ApplyOrientation();
  platform::Routine HideLater(std::vector<platform::Node*> nodes, double seconds);
  // The notice panel for a few seconds, its words made in the player's language.
  void ShowNotice(std::function<std::string()> words);
  // Closes the play menu or the numbered-deal window on the back key, cuts the card dance short,
  // or leaves a replay; true when it took the key.
  bool OnBackKey();

  storage::GameSettings& settings_;
  platform::Lifetime::Watch overlayWatch_;
  bool listening_ = false;
  // The playback bar serves a replay: its step buttons show.
  bool replayControls_ = false;
  bool lastPortrait_ = true;
  platform::Vec2 lastCanvas_{};
  bool actionsInteractive_ = true;
  platform::RoutineId hintRoutine_ = 0;
  platform::RoutineId noHintRoutine_ = 0;
};

}  // namespace ui
