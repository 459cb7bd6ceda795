/*
 * Turns button presses, keyboard shortcuts and the back key into calls through the three
 * controller pointers, and shows the state the controller sends back. HUDLayout builds the widgets
 * and this code fills them: the display operations write to the portrait and landscape copies
 * alike, so a change of orientation only switches which layout is active. Three pieces of state
 * tie the methods together: playClicked says whether the next press of New opens or closes the
 * play menu, WinGame keeps both layouts hidden, and replayControls_ gives the arrow keys and the
 * back key to a replay. SetController must run before presses can reach the game.
 */
#include "ui/hud/HUDController.h"

#include <utility>

#include "control/CustomSeedField.h"
#include "control/stage/IHUDGameActions.h"
#include "control/stage/StageEvents.h"
#include "control/stage/StageManager.h"
#include "engine/Logic.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "storage/ArtChoice.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/ICardActions.h"
#include "table/IHUDActions.h"
#include "table/ITableLook.h"
#include "ui/ActivityMark.h"
#include "ui/BackScreen.h"
#include "ui/PopUpManager.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "ui/hud/HUDLayout.h"
#include "ui/hud/HUDTexts.h"
#include "ui/hud/PopUpWindow.h"
#include "ui/speech/SpokenFeedback.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UiButton.h"

namespace ui {
namespace {
constexpr const char* kTag = "[HUD] ";

// Accepts nullptr, so callers can pass widgets that a layout did not build.
void SetActive(platform::Node* node, bool active) {
  if (node) node->SetActive(active);
}
}  // namespace

HUDController::HUDController(storage::GameSettings& settings) : settings_(settings) {}

HUDController::~HUDController() {
  Unregister();
  // The interceptor set in Start captures this, so it must not outlive the HUD.
  if (BackScreen* back = BackScreen::instance()) back->interceptor = nullptr;
}

HUDController* HUDController::instance() { return LiveInstance::Instance(); }

// Once a HUD is live, the world argument is ignored and that HUD is returned, whichever world it
// was built in.
HUDController& HUDController::Ensure(platform::World& world) {
  if (HUDController* live = instance()) return *live;
  return HUDLayout::Build(world, storage::GameSettings::instance());
}

// The pointers are kept, not owned. The handlers test them before calling through them, so a press
// with no controller set still does its HUD part, such as closing a menu.
void HUDController::SetController(table::IHUDActions* hud, table::ICardActions* cards,
                                  control::IHUDGameActions* game) {
  managerHUD = hud;
  managerCardActions = cards;
  managerGame = game;
}

void HUDController::Awake() {
  // The guard keeps a second Awake from adding a second key listener, which would run every
  // shortcut twice. Without a world nothing is marked, so a later Awake can still register.
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  GetWorld()->Events().AddKeyListener(*this, [this](const platform::KeyEvent& e) { OnKey(e); });
}

void HUDController::AdoptOverlay(platform::Node* node) {
  overlay = node;
  // The watch tells later whether the node still exists. The raw pointer alone cannot, since the
  // overlay is not a child of the HUD and may be destroyed first.
  overlayWatch_ = node ? node->Watcher() : platform::Lifetime::Watch{};
}

void HUDController::OnDestroy() {
  // When the whole scene is torn down the overlay may already be gone, so the watch is asked
  // before the pointer is used.
  if (overlay && !overlayWatch_.expired()) overlay->Destroy();
  overlay = nullptr;
}

void HUDController::Start() {
  // The bars stay where the assembly built them, over the felt and under the cards; the overlay
  // with the menus and the window stack go above everything built after them.
  if (overlay) overlay->SetAsLastSibling();
  if (PopUpManager* manager = PopUpManager::instance()) manager->GetNode().SetAsLastSibling();
  if (BackScreen* back = BackScreen::instance()) back->interceptor = [this] { return OnBackKey(); };
  // Only the orientation is recorded here. lastCanvas_ keeps its initial value, so the first
  // Update that sees a different canvas size lays everything out once more.
  lastPortrait_ = Portrait();
  ApplyOrientation();
}

void HUDController::Update() {
  const platform::Vec2 canvas = GetWorld() ? GetWorld()->CanvasSize() : platform::Vec2{};
  // The canvas is compared as well as the orientation, because a window can be resized and stay
  // landscape, and the placement depends on its size.
  if (Portrait() != lastPortrait_ || canvas != lastCanvas_) {
    lastPortrait_ = Portrait();
    lastCanvas_ = canvas;
    ApplyOrientation();
  }
}

bool HUDController::Portrait() const {
  // With no world the HUD counts as portrait.
  return !GetWorld() || GetWorld()->GetOrientation() == platform::Orientation::Portrait;
}

void HUDController::ApplyOrientation() {
  // VisibleLayout stores the opposite of its argument in WinGame, so passing !WinGame leaves the
  // flag as it was and only picks the layout for the orientation. If the layouts are hidden, this
  // call also closes both menus.
  VisibleLayout(!WinGame);
  const bool portrait = Portrait();
  // The hand setting may have changed with the table's layout.
  HUDLayout::PlaceSlotFrames(*this, settings_.isHandSet, settings_.cardSlot);
  HUDLayout::FitLandscapeCanvas(*this);
  HUDLayout::ArrangeNumberedDeal(*this, portrait);
  HUDLayout::PlaceMenus(*this, portrait);
  if (popUpWindow) popUpWindow->ChangeOffsetY(portrait);
  if (numberedDealWindow) numberedDealWindow->ChangeOffsetY(portrait);
}

// ---- button handlers ----

void HUDController::OnNewPressed() {
  // playClicked decides the branch, not the window itself. Any code that hides the menu by another
  // path must therefore call ClosePlayState, or the next press would hide a closed menu instead of
  // opening it.
  ActivityMark::Notify();
  if (playClicked) {
    popUpWindow->hide();
  } else {
    if (managerCardActions) managerCardActions->OnClickAnywhere();
    popUpWindow->show(PlayMenuEntries());
  }
  playClicked = !playClicked;
}

// The count must stay equal to kPlayMenuEntries, the number of slots the menu has. The actions
// capture this, so they are valid only while the HUD lives.
std::vector<ButtonModel> HUDController::PlayMenuEntries() {
  using namespace hud_texts;
  return {
      ButtonModel().setTitle(kStats).setAction([this] { OpenStats(); }),
      ButtonModel().setTitle(kEasy).setAction([this] { ChooseDifficulty(0); }),
      ButtonModel().setTitle(kMedium).setAction([this] { ChooseDifficulty(1); }),
      ButtonModel().setTitle(kHard).setAction([this] { ChooseDifficulty(2); }),
      ButtonModel().setTitle(kDailyChallenge).setAction([this] { OnCalendarPressed(); }),
      ButtonModel().setTitle(kNumberedDeal).setAction([this] { OpenNumberedDeal(); }),
      ButtonModel().setTitle(kRestartGame).setAction([this] { RestartGame(); }),
      ButtonModel().setTitle(kSolveFromHere).setAction([this] { OnSolvePressed(); }),
      ButtonModel().setTitle(kCopyPosition).setAction([this] { OnTextPressed(&control::IHUDGameActions::CopyPosition); }),
      ButtonModel().setTitle(kCopyGame).setAction([this] { OnTextPressed(&control::IHUDGameActions::CopyGame); }),
      ButtonModel().setTitle(kPaste).setAction([this] { OnTextPressed(&control::IHUDGameActions::Paste); }),
  };
}

// Takes a pointer to a member of IHUDGameActions, so the three text entries share one closing
// sequence and differ only in the call at the end.
void HUDController::OnTextPressed(void (control::IHUDGameActions::*action)()) {
  ActivityMark::Notify();
  ClosePlayState();
  // Closed first: a pasted game opens only on a table nothing covers.
  popUpWindow->hide();
  // The keyboard's state is cleared while the table is still as it was, before the action can
  // change it.
  keyboard.Clear(managerGame);
  if (managerGame) (managerGame->*action)();
}

void HUDController::OnSolvePressed() {
  ActivityMark::Notify();
  ClosePlayState();
  popUpWindow->hide();
  keyboard.Clear(managerGame);
  if (managerGame) managerGame->SolveFromHere();
}

void HUDController::OpenStats() {
  ClosePlayState();
  if (managerHUD) managerHUD->OnStatisticPressed();
  popUpWindow->hide();
}

// Difficulty 0 and 1 set the flags before asking for the new game, 2 after it. The controller is
// given the difficulty first in both cases, so the request already finds it set.
void HUDController::ChooseDifficulty(int difficulty) {
  ClosePlayState();
  if (managerGame) managerGame->SetDifficulty(difficulty);
  if (difficulty == 2) {
    // Hard clears the daily flag only after the new-game request, so a daily challenge left this
    // way still has its saved progress emptied by the new game's table clearing.
    if (managerHUD) managerHUD->OnNewGamePressed();
    settings_.randomDeal = true;
    settings_.isCalendarGame = false;
  } else {
    settings_.isCalendarGame = false;
    settings_.randomDeal = true;
    if (managerHUD) managerHUD->OnNewGamePressed();
  }
  popUpWindow->hide();
}

void HUDController::RestartGame() {
  ClosePlayState();
  if (managerHUD) managerHUD->OnRestartPressed();
  popUpWindow->hide();
}

void HUDController::OpenNumberedDeal() {
  ClosePlayState();
  popUpWindow->hide();
  numberedDealWindow->show({ButtonModel().setTitle(hud_texts::kClose).setAction([this] { CloseNumberedDeal(); }),
                            ButtonModel().setTitle(hud_texts::kDeal).setAction([this] { DealNumbered(); })});
  // The field starts at the deal on the table, so Deal at once replays it.
  const int seed = storage::PlayerPrefAPI::GetGameSeed();
  // A negative seed means there is no deal to replay. The input then starts empty, and
  // customSeedField keeps what it had.
  const std::string text = seed >= 0 ? std::to_string(seed) : "";
  if (seedInput) seedInput->SetText(text);
  if (customSeedField && !text.empty()) customSeedField->SetCustomSeed(text);
}

void HUDController::CloseNumberedDeal() {
  ClosePlayState();
  // ClosePlayState has just made playClicked false, so this call takes the opening branch: closing
  // the numbered deal leads back to the play menu, with playClicked true again.
  OnNewPressed();
  numberedDealWindow->hide();
}

void HUDController::DealNumbered() {
  ClosePlayState();
  // The menu flag is cleared and the window stack closed before the deal is requested, so the new
  // game does not start beneath an open window.
  settings_.isMenu = false;
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
  if (managerGame) managerGame->NumberedNewGame();
  numberedDealWindow->hide();
}

void HUDController::OnCalendarPressed() {
  ActivityMark::Notify();
  ClosePlayState();
  if (managerHUD) managerHUD->OnDailyChallengePressed();
  popUpWindow->hide();
}

void HUDController::OnHintsPressed() {
  ActivityMark::Notify();
  SendAchievement("game_hint");
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  // With no controller or no hint the press falls through to the notice. The achievement has been
  // sent by then, so it counts the press and not a hint given.
  if (managerGame && managerGame->HasHint()) {
    if (managerHUD) managerHUD->OnHintsPressed();
    return;
  }
  for (platform::Node* node : noHintsDetected) SetActive(node, true);
  // The earlier timer is stopped first. Otherwise a second press 1 second after the first would
  // lose its notice after 0.5 seconds, when the first timer's 1.5 seconds ran out.
  if (noHintRoutine_) StopRoutine(noHintRoutine_);
  noHintRoutine_ = StartRoutine(HideLater(noHintsDetected, kNoHintsSeconds));
}

void HUDController::OnUndoPressed() {
  ActivityMark::Notify();
  SendAchievement("game_undo");
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnUndoPressed();
}

void HUDController::OnRedoPressed() {
  ActivityMark::Notify();
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnRedoPressed();
}

void HUDController::OnWinnableMarkPressed() {
  ActivityMark::Notify();
  if (managerGame) managerGame->ShowLosingMove();
}

void HUDController::OnBackToWinnablePressed() {
  ActivityMark::Notify();
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerGame) managerGame->BackToWinnable();
}

void HUDController::SendAchievement(const std::string& counter) {
  const int restarted = storage::PlayerPrefAPI::GetGameRestarted();
  // The daily challenge keeps its deck seed apart from the ordinary game's, so the seed sent has
  // to follow the mode being played.
  const int seed = settings_.isCalendarGame ? storage::PlayerPrefAPI::GetDailyChallengeDeckSeed()
                                            : storage::PlayerPrefAPI::GetGameSeed();
  control::StageEvents::HudAchievement(settings_, counter, restarted, seed, AnalyticsGameMode()).SendEvent("Achievement");
}

// The order matters: a numbered game is reported as such even if the calendar flag is set. Of the
// rest, a difficulty other than 0 gives "random", and 0 or no controller gives "winnable".
std::string HUDController::AnalyticsGameMode() const {
  if (settings_.isNumberedGame) return "numbered";
  if (settings_.isCalendarGame) {
    return control::StageManager::GetDailyChallengeGameMode(settings_);
  }
  if (managerGame && managerGame->GetDifficulty() != 0) return "random";
  return "winnable";
}

void HUDController::OnPressAutoComplete() {
  ActivityMark::Notify();
  if (managerGame) managerGame->OnAuto();
}

void HUDController::OnBackToMenuPressed() {
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnBackToMenuPressed();
}

void HUDController::OnManualPressed() {
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnShowManualPressed();
}

void HUDController::OnOtherGamesPressed() {
  ActivityMark::Notify();
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnOtherGamesPressed();
}

void HUDController::OnOptionsPressed() {
  ActivityMark::Notify();
  if (managerCardActions) managerCardActions->OnClickAnywhere();
  if (managerHUD) managerHUD->OnOptionsPressed();
}

void HUDController::OnExitSolutionPressed() {
  if (managerHUD) managerHUD->OnExitSolution();
}

void HUDController::OnStepBackPressed() {
  if (managerGame) managerGame->StepReplay(-1);
}

void HUDController::OnStepForwardPressed() {
  if (managerGame) managerGame->StepReplay(1);
}

void HUDController::OnPauseSolutionPressed() {
  if (managerGame) managerGame->PauseSolution();
}
void HUDController::OnPlaySolutionPressed() {
  if (managerGame) managerGame->ResumeSolution(table::Speed::Solution1x);
}
void HUDController::OnX2SolutionPressed() {
  if (managerGame) managerGame->ResumeSolution(table::Speed::Solution2x);
}
void HUDController::OnX3SolutionPressed() {
  if (managerGame) managerGame->ResumeSolution(table::Speed::Solution3x);
}

void HUDController::ToggleBottomPanel() {
  ActivityMark::Notify();
  // While the layouts are hidden the panel state stays put, so the bars come back as the player
  // left them.
  if (WinGame) return;
  popUpWindow->hide();
  ClosePlayState();
  isBottomPanelShown = !isBottomPanelShown;
  // Both panels get the new state, so turning the screen does not bring back a panel the player
  // has hidden.
  if (bottomPanel) bottomPanel->ShowPanel(isBottomPanelShown);
  if (bottomPanelLandscape) bottomPanelLandscape->ShowPanel(isBottomPanelShown);
  platform::Log::Info(kTag, "Toggle bottom panel");
}

void HUDController::triggerClick() {
  if (actionForTrigger) {
    // Runs a copy, because the action may call setTrigger and replace actionForTrigger. Running
    // the member directly would then destroy the function in the middle of its own call.
    const auto action = actionForTrigger;
    action();
  }
}

// ---- display operations ----

void HUDController::SetMove(int moves) {
  // There is one bar per layout, and the hidden one is kept up to date too, so it shows the right
  // numbers as soon as the screen turns.
  for (StatusBar& bar : statusBars) bar.move(moves);
}
void HUDController::SetTime(int seconds) {
  for (StatusBar& bar : statusBars) bar.time(seconds);
}
void HUDController::SetScore(int score) {
  for (StatusBar& bar : statusBars) bar.score(score);
}
void HUDController::ResetStatusBars() {
  for (StatusBar& bar : statusBars) bar.reset();
}

void HUDController::SetBarsVisibility(bool moves, bool time, bool score) {
  for (StatusBar& bar : statusBars) bar.SetVisibility(moves, time, score);
}

void HUDController::VisibleButtonsAction(bool interactive) {
  // TableHasFocus reads this flag, so disabling the action buttons also stops the keyboard
  // shortcuts.
  actionsInteractive_ = interactive;
  for (UiButton* button : buttonsAction) button->SetInteractable(interactive);
}

void HUDController::VisibleLayout(bool visible) {
  // Kept for ApplyOrientation, which would otherwise show the bars again when the window is
  // resized after they were hidden.
  WinGame = !visible;
  const bool portrait = Portrait();
  SetActive(portraitLayout, visible && portrait);
  SetActive(landSpaceLayout, visible && !portrait);
  if (!visible) {
    // The menus hang outside the two layout nodes, so hiding the layouts alone would leave an open
    // menu on the screen.
    popUpWindow->hide();
    numberedDealWindow->hide();
    ClosePlayState();
  }
}

void HUDController::VisibleButtonComplete(bool visible) {
  // The player's auto-complete setting has the last word: with it off, a request to show the
  // button hides it.
  const bool show = visible && settings_.isAutoCompleteSet;
  for (platform::Node* button : buttonAutoComplete) SetActive(button, show);
  // The panels are arranged after the switch, since the row has one button more or less.
  if (bottomPanel) HUDLayout::ArrangeBottomPanel(bottomPanel->GetNode(), true);
  if (bottomPanelLandscape) HUDLayout::ArrangeBottomPanel(bottomPanelLandscape->GetNode(), false);
}

// Both catchers share the one stored action, so a new call replaces the action of the earlier one.
// It does not hide the other catcher; HideTriggers hides both and leaves the action stored.
void HUDController::setTrigger(bool isFull, std::function<void()> action) {
  actionForTrigger = std::move(action);
  SetActive(isFull ? triggerFull : triggerLess, true);
}

void HUDController::HideTriggers() {
  SetActive(triggerFull, false);
  SetActive(triggerLess, false);
}

void HUDController::RefreshLayout() { ApplyOrientation(); }

void HUDController::EnableBannerSpace(bool enabled) {
  // Only the height of the spacer changes, to 140 in portrait, 320 in landscape or 0 when
  // disabled. Its width is read back and kept.
  if (adsOffsetPort) adsOffsetPort->SetSize({adsOffsetPort->Size().x, enabled ? kBannerPortrait : 0.0f});
  if (adsOffsetLand) adsOffsetLand->SetSize({adsOffsetLand->Size().x, enabled ? kBannerLandscape : 0.0f});
}

void HUDController::ShowHint(int moveCard, int freeCard) {
  ShowNotice([moveCard, freeCard] {
    return platform::FormatPlaceholders(services::localization::Translate(hud_texts::kMoveCapacity),
                                        {std::to_string(moveCard), std::to_string(freeCard)});
  });
}

// The list is taken by value on purpose: the coroutine goes on after its caller has returned, and
// a reference to a caller's temporary would dangle by then.
platform::Routine HUDController::HideLater(std::vector<platform::Node*> nodes, double seconds) {
  co_await platform::WaitForSeconds(seconds);
  for (platform::Node* node : nodes) SetActive(node, false);
}

// ---- the solver's marks ----

widgets::TaggedText HUDController::WinnabilityText(control::Winnability mark) {
  switch (mark) {
    case control::Winnability::Checking:
      return hud_texts::kChecking;
    case control::Winnability::Winnable:
      return hud_texts::kWinnable;
    case control::Winnability::Lost:
      return hud_texts::kNoWin;
    case control::Winnability::LostByMove:
      return hud_texts::kLostUndo;
    case control::Winnability::Unknown:
      break;
  }
  // The same in every language.
  return {"", "?"};
}

platform::Color HUDController::WinnabilityColor(control::Winnability mark) {
  switch (mark) {
    case control::Winnability::Winnable:
      return platform::Color::FromHex(0x2C9C4B);
    case control::Winnability::Lost:
    case control::Winnability::LostByMove:
      return platform::Color::FromHex(0xC0392B);
    case control::Winnability::Checking:
    case control::Winnability::Unknown:
      break;
  }
  return platform::Color::FromHex(0x5E6B78);
}

// Both the state and its visibility are stored, then the pills and the back-to-winnable buttons
// follow. A hidden mark counts as not lost, so the buttons disappear with it even when the mark is
// Lost.
void HUDController::ShowWinnability(control::Winnability mark, bool shown) {
  winnability = mark;
  winnabilityShown = shown;
  const widgets::TaggedText text = WinnabilityText(mark);
  const bool lost = shown && (mark == control::Winnability::Lost || mark == control::Winnability::LostByMove);
  for (platform::Node* pill : winnableMarks) {
    pill->SetActive(shown);
    // The mark is a button only while it has a losing move to show.
    pill->SetTouchable(lost);
    if (auto* fill = pill->GetComponent<platform::RoundedRect>()) fill->SetColor(WinnabilityColor(mark));
    if (platform::Node* label = pill->FindChild("Text")) {
      widgets::ShowWords(label->GetComponent<platform::Text>(), [text] {
        // Words without a tag have no translation to look up and are shown as they stand.
        return *text.tag != '\0' ? services::localization::Translate(text) : std::string(text.text);
      });
    }
  }
  bool changed = false;
  for (platform::Node* button : buttonBackToWinnable) {
    // ActiveSelf has to be read before SetActive on the next line, or no change would ever be
    // noticed.
    changed = changed || button->ActiveSelf() != lost;
    SetActive(button, lost);
  }
  // The solver may report the same state many times. The panels are arranged again only when a
  // button has appeared or gone.
  if (!changed) return;
  if (bottomPanel) HUDLayout::ArrangeBottomPanel(bottomPanel->GetNode(), true);
  if (bottomPanelLandscape) HUDLayout::ArrangeBottomPanel(bottomPanelLandscape->GetNode(), false);
}

void HUDController::PulseUndo() {
  // Counted before the world is checked, so the count rises even when there is nothing to animate.
  ++undoPulses;
  if (!GetWorld()) return;
  for (platform::Node* button : undoButtons) {
    platform::TweenManager& tweens = GetWorld()->Tweens();
    // A pulse still running is dropped and the size reset below, so quick pulses do not grow from
    // an already enlarged button.
    tweens.KillAll(*button);
    // A crowded panel shrinks its buttons alike: the pulse comes back to its neighbours' size.
    const platform::Node* menu = button->Parent() ? button->Parent()->FindChild("Menu") : nullptr;
    // The Menu button beside it gives the resting size. If the panel is shrunk to 0.8, the pulse
    // goes up to 1.3 * 0.8 = 1.04 and back to 0.8; without such a neighbour the resting size is 1.
    const float base = menu ? menu->LocalScale().x : 1.0f;
    button->SetLocalScale(base);
    tweens.Scale(*button, {1.3f * base, 1.3f * base}, 0.2, platform::Ease::OutQuad).OnComplete([&tweens, button, base] {
      tweens.Scale(*button, {base, base}, 0.3, platform::Ease::OutQuad);
    });
  }
}

void HUDController::ShowDeal(const control::DealOnTable& deal) {
  for (platform::Text* label : dealLabels) widgets::ShowWords(label, [deal] { return hud_texts::DealName(deal); });
}

// Shift does not matter here, but with Ctrl or Alt held the arrows are left to other uses.
bool HUDController::TakesKey(const platform::KeyEvent& event) const {
  return replayControls_ && !event.ctrl && !event.alt &&
         (event.key == platform::Key::Left || event.key == platform::Key::Right);
}

void HUDController::ShowReplayControls(bool visible) {
  // Set before the call below, which reads the flag to decide whether the step buttons show.
  replayControls_ = visible;
  ShowSolutionControls(visible);
}

void HUDController::ShowSolutionControls(bool visible) {
  // Hiding the bar also ends replay mode, so the arrows and the back key return to their usual
  // work. Showing it leaves the flag alone, so plain solution playback has no step buttons unless
  // replay controls were on already.
  if (!visible) replayControls_ = false;
  if (solutionBar) {
    for (const char* step : {"SolutionBack", "SolutionForward"}) SetActive(solutionBar->FindChild(step), replayControls_);
    // Arranged after the step buttons are switched, so their places are given out only when they
    // show.
    HUDLayout::ArrangeSolutionBar(*solutionBar, Portrait());
  }
  SetActive(solutionBar, visible);
  // The controls take the button panel's place, the one room no card reaches; the panel's
  // buttons would show through them.
  for (HideBottomPanelAnim* panel : {bottomPanel, bottomPanelLandscape}) {
    if (panel) SetActive(&panel->GetNode(), !visible);
  }
  // The panel's buttons have just appeared or vanished, so a keyboard selection made before may no
  // longer fit.
  keyboard.Clear(managerGame);
}

void HUDController::ShowMessage(control::StageMessage message) {
  const widgets::TaggedText& text = hud_texts::NoticeText(message);
  // text is a reference, but the capture copies the object it refers to, so the words can be made
  // again after this call returns.
  ShowNotice([text] { return services::localization::Translate(text); });
}

void HUDController::ShowMessage(control::StageMessage message, const std::string& why) {
  const widgets::TaggedText& text = hud_texts::NoticeText(message);
  ShowNotice([text, why] { return platform::FormatPlaceholders(services::localization::Translate(text), {why}); });
}

void HUDController::ShowLosingMove(const control::LosingMove& move) {
  ShowNotice([move] {
    return platform::FormatPlaceholders(services::localization::Translate(hud_texts::kLostBy), {hud_texts::MoveWords(move)});
  });
}

// Every notice goes through here and shares one set of panels, so a newer one replaces the text of
// the one before. The words come as a function, which serves both the labels and the spoken
// feedback.
void HUDController::ShowNotice(std::function<std::string()> words) {
  for (platform::Text* label : textsHint) widgets::ShowWords(label, words);
  // In the player's language, as the label shows it.
  if (spoken) spoken->Tell(words());
  for (platform::Node* panel : hintsShow) SetActive(panel, true);
  // Restarts the 3 seconds for the new words; the timer of the notice before would otherwise hide
  // them early.
  if (hintRoutine_) StopRoutine(hintRoutine_);
  hintRoutine_ = StartRoutine(HideLater(hintsShow, kHintSeconds));
}

const widgets::TaggedText& HUDController::GameModeText(control::GameMode mode) {
  switch (mode) {
    case control::GameMode::Daily:
      return hud_texts::kModeDaily;
    case control::GameMode::Random:
      return hud_texts::kModeRandom;
    case control::GameMode::Pasted:
      return hud_texts::kModePasted;
    case control::GameMode::Winning:
      break;
  }
  return hud_texts::kModeWinning;
}

void HUDController::ShowGameMode(control::GameMode mode) {
  gameMode = mode;
  for (platform::Text* label : playModes) widgets::ShowTagged(label, GameModeText(mode));
}

// ---- keyboard ----

bool HUDController::CoversTable() const {
  PopUpManager* manager = PopUpManager::instance();
  // Each step of the chain is tested, since the manager or its animator may be absent; then no
  // window counts as open.
  const bool windowOpen = manager && manager->animator && manager->animator->windowsCount > 0;
  return windowOpen || popUpWindow->isOpened() || numberedDealWindow->isOpened();
}

std::vector<platform::Node*> HUDController::KeyboardLayer() {
  // The numbered deal is asked first, so it takes the focus if both menus are open.
  if (numberedDealWindow && numberedDealWindow->isOpened()) return {&numberedDealWindow->GetNode()};
  if (popUpWindow && popUpWindow->isOpened()) return {&popUpWindow->GetNode()};
  if (overlay && !overlayWatch_.expired()) return {&GetNode(), overlay};
  return {&GetNode()};
}

// All three must hold: no window or menu open, the layouts not hidden, and the action buttons
// enabled.
bool HUDController::TableHasFocus() const { return !CoversTable() && !WinGame && actionsInteractive_; }

void HUDController::OnKey(const platform::KeyEvent& event) {
  using platform::Key;
  // A key is the player acting, like a press.
  ActivityMark::Notify();
  // A selection made earlier is cleared here as well, so none is left on a table that no longer
  // takes keys.
  if (!TableHasFocus()) {
    keyboard.Clear(managerGame);
    return;
  }
  // A replay's table takes the arrows for its steps.
  if (managerGame && TakesKey(event)) {
    managerGame->StepReplay(event.key == Key::Left ? -1 : 1);
    return;
  }
  // Keyboard play comes ahead of the shortcuts: a key it uses goes no further.
  if (managerGame && keyboard.OnKey(event, *managerGame)) return;
  // Redo is tested before undo, because Ctrl+Shift+Z also meets the plain Ctrl+Z test below and
  // would undo instead.
  if (event.ctrl && (event.key == Key::Y || (event.shift && event.key == Key::Z))) {
    OnRedoPressed();
  } else if (event.key == Key::L && !event.alt) {
    if (event.ctrl) {
      OnBackToWinnablePressed();
    } else {
      OnWinnableMarkPressed();
    }
  } else if (event.ctrl && event.key == Key::Z) {
    OnUndoPressed();
  } else if (!event.ctrl && event.key == Key::H) {
    OnHintsPressed();
  } else if (event.key == Key::F2 || (event.ctrl && event.key == Key::N)) {
    // Deals again at the current difficulty and goes through ChooseDifficulty, so the daily flag
    // is cleared just as from the menu.
    ChooseDifficulty(managerGame ? managerGame->GetDifficulty() : 0);
  } else if (event.ctrl && event.key == Key::R) {
    RestartGame();
  } else if (!event.ctrl && !event.alt && event.key == Key::F) {
    ToggleFourColourFaces();
  } else if (!event.ctrl && !event.alt && event.key == Key::I && spoken && !statusBars.empty()) {
    // The bars hold the same numbers, so the first one can speak for both layouts.
    const StatusBar& bar = statusBars.front();
    spoken->Counters(bar.move(), bar.time(), bar.score());
  }
}

void HUDController::ToggleFourColourFaces() {
  const int fourColour = storage::ArtChoice::FourColourFaces();
  // A negative index means there is no four-colour set to switch to.
  if (fourColour < 0) return;
  // A reference into the settings, so the assignments below change the setting itself.
  int& faces = storage::ArtChoice::Setting(storage::ArtKind::CardFace);
  if (faces != fourColour) {
    // With set 3 chosen and the four-colour set at 2, the first press remembers 3 and writes 2,
    // and the second writes 3 back.
    facesBeforeFourColour_ = faces;
    faces = fourColour;
  } else {
    const int standing = storage::GameSettings().visualCardFace;
    // Nothing is remembered when the game started with the four-colour faces on. The set of
    // freshly constructed settings is used then, or set 0 if that one is the four-colour set too.
    faces = facesBeforeFourColour_ >= 0 ? facesBeforeFourColour_ : (standing != fourColour ? standing : 0);
  }
  if (PopUpManager* manager = PopUpManager::instance()) {
    manager->services.SaveSettings();
  } else {
    storage::PlayerPrefAPI::Set();
  }
  // The table is told last, once the new set is stored.
  if (tableLook_) tableLook_->ChangeCardFace();
}

// Takes one thing per press, the uppermost first: the catcher, the numbered deal, the play menu,
// then the replay. Returning false leaves the key to BackScreen.
bool HUDController::OnBackKey() {
  // The card dance's catcher: the back key cuts it short as a tap does, rather than quit from a
  // table that shows no window yet.
  if (triggerFull && triggerFull->ActiveSelf() && actionForTrigger) {
    triggerClick();
    return true;
  }
  if (numberedDealWindow && numberedDealWindow->isOpened()) {
    numberedDealWindow->hide();
    // Unlike the Close button, the back key does not reopen the play menu, so playClicked must end
    // up false.
    ClosePlayState();
    return true;
  }
  if (popUpWindow && popUpWindow->isOpened()) {
    popUpWindow->hide();
    ClosePlayState();
    return true;
  }
  // Back from a replay is back to the game in progress, not out of the game.
  if (replayControls_) {
    OnExitSolutionPressed();
    return true;
  }
  return false;
}

}  // namespace ui
