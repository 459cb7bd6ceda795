/*
 * Builds windows from named templates, puts them on the animator's stack and routes closing and
 * the back key to the right one. Fixed windows go through Open, which spawns, pushes and records
 * the back-key registration in one go. Windows with content given by the caller are spawned first,
 * get their back action and their screen filled, and are pushed by Show at the end. Close and Back
 * then work from the stack, whose entries remember whether they hold a registration. Ensure has to
 * set up the holder and animator before any of this runs.
 */
#include "ui/PopUpManager.h"

#include <utility>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "storage/WindowSettings.h"
#include "ui/ActivityMark.h"
#include "control/stage/StageEvents.h"
#include "ui/BackKeyAction.h"
#include "ui/BackScreen.h"
#include "ui/FocusRing.h"
#include "ui/windows/CollectionWindowScreen.h"
#include "ui/windows/DialogWindowScreen.h"
#include "ui/windows/InputWindowScreen.h"
#include "ui/windows/ResultWindowScreen.h"
#include "ui/widgets/Widgets.h"

namespace ui {
namespace {
constexpr const char* kTag = "[PopUp] ";

}  // namespace

PopUpManager::PopUpManager() {
  templates.RegisterBuiltIn();
}

PopUpManager::~PopUpManager() {
  Unregister();
}

PopUpManager* PopUpManager::instance() { return LiveInstance::Instance(); }

// The pointers are filled in only after AddComponent returns, so the manager's constructor cannot
// use them. Spawning uses holder and animator without a check, while backScreen is tested for
// null.
PopUpManager& PopUpManager::Ensure(platform::World& world) {
  if (PopUpManager* live = instance()) return *live;
  platform::Node* root = world.Root().CreateChild("PopUpWindow");
  root->SetSize(world.CanvasSize());
  auto* manager = root->AddComponent<PopUpManager>();
  manager->holder = root->CreateChild("Holder");
  manager->holder->SetSize(world.CanvasSize());
  manager->animator = root->AddComponent<PopUpAnimator>();
  manager->backScreen = root->AddComponent<BackScreen>();
  // After the holder, so its ring draws over every window.
  root->AddComponent<FocusRing>();
  return *manager;
}

// The choice is made on each call, so a dialog put into services later takes over from the next
// call on.
platform::INativeDialog& PopUpManager::NativeDialog() {
  if (services.nativeDialog) return *services.nativeDialog;
  return ownDialog_;
}

platform::Node* PopUpManager::SpawnPref(const std::string& templateName, platform::Node* parent) {
  // The name the settings give back, not the one asked for, picks the builder and names the node.
  const std::string& name = storage::WindowSettings::instance().Template(templateName);
  const WindowTemplates::Builder* builder = templates.Find(name);
  if (!builder) {
    platform::Log::Error(kTag, "no window is built for the template " + name);
    return nullptr;
  }
  platform::Node* window = parent->CreateChild(name);
  // Sized before the builder runs, so the builder can lay out its content against the parent's
  // size.
  window->SetSize(parent->Size());
  (*builder)(*window);
  return window;
}

// A null result means nothing was opened: the template is unknown, or a window of that name is
// still on the stack. A window sliding out counts as present until it is destroyed, so it cannot
// be opened again during its slide.
platform::Node* PopUpManager::Spawn(const std::string& templateName, bool backKey) {
  if (!templates.Has(templateName)) {
    // Without a window there is nothing for the back key to close.
    SpawnPref(templateName, holder);
    return nullptr;
  }
  // A window already open keeps its one registration.
  if (animator->IsPresentWindowInPopUp(templateName)) return nullptr;
  KeepOnTop();
  platform::Node* window = SpawnPref(templateName, holder);
  // Registered only once the window exists, so a failed or repeated opening leaves the
  // registrations as they were.
  if (window && backKey && backScreen) backScreen->AddWindow();
  return window;
}

platform::Node* PopUpManager::Open(const std::string& templateName, bool backKey, Direction direction,
                                   std::function<void()> callback) {
  platform::Node* window = Spawn(templateName, backKey);
  if (window) {
    animator->Show(window, direction, std::move(callback));
    // Show has just pushed this window, so back() is its entry. The condition matches the one in
    // Spawn: the flag is set exactly when a registration was added, and Close relies on that to
    // remove it once.
    animator->window.back().backKey = backKey && backScreen;
    if (services.windowShown) services.windowShown(*window);
  }
  return window;
}

void PopUpManager::KeepOnTop() {
  // Windows draw above the HUD and the table whatever was added to the scene after us.
  GetNode().SetAsLastSibling();
}

// Windows pushed through here by the methods below were spawned without a registration, and their
// entries keep the default backKey of false, so closing them removes none.
void PopUpManager::Show(platform::Node* window, Direction direction, std::function<void()> callback) {
  ActivityMark::Notify();
  animator->Show(window, direction, std::move(callback));
  if (window && services.windowShown) services.windowShown(*window);
}

// The registration is given back as the slide out starts, not when the window is destroyed. With
// an empty stack only the activity is reported.
void PopUpManager::Close() {
  ActivityMark::Notify();
  // Only the window that leaves gives its registration back: a dialog closed over the calendar
  // must not take the calendar's.
  if (animator->CloseLastWindow() && backScreen) backScreen->RemoveWindow();
}

// True means the key was used up, even when nothing was left to do but let the last window finish
// leaving.
bool PopUpManager::Back() {
  if (!animator || animator->windowsCount == 0) return false;
  const PopUpData* front = animator->Front();
  // Only a window on its way out: it is leaving already.
  if (!front) return true;
  // An entry whose object is already gone has no action to run, so it falls through to Close,
  // which takes it off the stack.
  BackKeyAction* back = front->alive.expired() ? nullptr : front->obj->GetComponent<BackKeyAction>();
  if (back && back->action) {
    ActivityMark::Notify();
    // A copy: the action may close the window and its component with it.
    const std::function<void()> action = back->action;
    action();
    return true;
  }
  // If a window is still sliding out above the front one, the animator destroys it first and then
  // closes the front one, so the window that closes is the one Front chose.
  Close();
  return true;
}

// The first button marked back wins and later ones are ignored. With none marked no component is
// added, and Back closes the window instead.
void PopUpManager::TakeBackButton(platform::Node& window, const std::vector<ResultButtonData>& buttons) {
  for (const ResultButtonData& button : buttons) {
    if (!button.back) continue;
    window.AddComponent<BackKeyAction>(button.callback);
    return;
  }
}

void PopUpManager::Update() {
  const platform::Vec2 canvas = GetWorld()->CanvasSize();
  // Does the work only when the canvas size differs from the last one seen; canvas_ starts at
  // zero, so the first real size also passes.
  if (canvas == canvas_) return;
  canvas_ = canvas;
  GetNode().SetSize(canvas);
  if (holder) holder->SetSize(canvas);
  // Their panels shrink to the new shape rather than run off its edges; the calendar also
  // changes its layout, on the orientation handler's word.
  for (const PopUpData& data : animator->window) {
    // Goes over the whole stack, as the windows under the top one come back into view when it
    // closes.
    if (!data.alive.expired() && data.obj) widgets::FitPanel(*data.obj, *GetWorld());
  }
}

// Follows the stack's own order. A window sliding out is still listed, one whose object is gone is
// not.
std::vector<std::string> PopUpManager::OpenWindows() const {
  std::vector<std::string> names;
  for (const PopUpData& data : animator->window) {
    if (!data.alive.expired()) names.push_back(data.obj->Name());
  }
  return names;
}

void PopUpManager::ShowCenter() { Open("CenterPref", true, Direction::FromDown, {}); }
void PopUpManager::ShowStats() { Open("StatsPref", true, Direction::FromDown, {}); }

void PopUpManager::ShowOtherGames() {
  Open("OtherGamesPref", true, Direction::FromUp, {});
  // Sent on each call, also when the window was already open and Open made nothing.
  control::StageEvents::CrossPromotionMenu().SendEvent("Registration Complete");
}

void PopUpManager::ShowSettings() { Open("SettingsPref", true, Direction::FromUp, {}); }
// The callback is stored in the stack entry and runs when the window is destroyed, after its slide
// out. If the window is already open, the new callback is dropped without running.
void PopUpManager::ShowCardBack(std::function<void()> callback) {
  Open("CardBackPref", true, Direction::FromLeft, std::move(callback));
}
void PopUpManager::ShowCardFace(std::function<void()> callback) {
  Open("CardFacePref", true, Direction::FromLeft, std::move(callback));
}
void PopUpManager::ShowPlayBackground(std::function<void()> callback) {
  Open("PlayBackgroundPref", true, Direction::FromLeft, std::move(callback));
}
void PopUpManager::ShowLanguage(std::function<void()> callback) {
  Open("LanguagePref", true, Direction::FromLeft, std::move(callback));
}

// The manual and its pages take the back key too, so Escape walks back through them instead of
// finding no registration and quitting the game under an open window.
void PopUpManager::ShowManual() { Open("ManualPref", true, Direction::FromDown, {}); }
void PopUpManager::ShowRule() { Open("RulePref", true, Direction::FromRight, {}); }
void PopUpManager::ShowControl() { Open("ControlPref", true, Direction::FromRight, {}); }
void PopUpManager::ShowScoring() { Open("ScoringPref", true, Direction::FromRight, {}); }
void PopUpManager::ShowDaily() { Open("DailyPref", true, Direction::FromRight, {}); }
void PopUpManager::ShowTips() { Open("TipsPref", true, Direction::FromRight, {}); }

// Central windows appear without a slide and are destroyed within the call that closes them, so a
// callback such as ShowWin's runs before Close returns.
void PopUpManager::ShowMenu() { Open("MenuPref", false, Direction::Central, {}); }
void PopUpManager::ShowCalendar() { Open("CalendarPref", true, Direction::Central, {}); }
void PopUpManager::ShowWin(std::function<void()> callback) {
  Open("WinPref", false, Direction::Central, std::move(callback));
}

// While one dialog is on the stack another is not queued: the call returns and its texts and
// buttons are discarded.
void PopUpManager::ShowDialog(const std::string& head, const std::string& info,
                              const std::vector<ResultButtonData>& buttons) {
  platform::Node* window = Spawn("DialogPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<DialogWindowScreen>()) {
    screen->Init(head, info, buttons);
    screen->Build();
  }
  // Pushed after Build, so the windowShown service gets a window that already has its content. A
  // window without the screen component is still shown.
  Show(window, Direction::FromRight, {});
}

void PopUpManager::ShowDialog(Words head, Words info, const std::vector<ResultButtonData>& buttons) {
  platform::Node* window = Spawn("DialogPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<DialogWindowScreen>()) {
    // The functions are called here for the first wording and moved into the screen only
    // afterwards, since a moved-from function must not be called. An empty one gives an empty
    // text.
    screen->Init(head ? head() : "", info ? info() : "", buttons);
    screen->headWords = std::move(head);
    screen->infoWords = std::move(info);
    screen->Build();
  }
  Show(window, Direction::FromRight, {});
}

void PopUpManager::ShowResult(const std::string& title, const std::vector<ResultTextLineData>& lines,
                              bool isAwarded, const std::vector<ResultButtonData>& buttons) {
  platform::Node* window = Spawn("ResultPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<ResultWindowScreen>()) {
    screen->Init(title, lines, isAwarded, buttons);
    // Build is a routine here, handed to StartRoutine rather than called like the dialog's, so
    // don't count on it being finished when Show pushes the window.
    screen->StartRoutine(screen->Build());
  }
  Show(window, Direction::FromLeft, {});
}

void PopUpManager::ShowResult(Words title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
                              const std::vector<ResultButtonData>& buttons) {
  platform::Node* window = Spawn("ResultPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<ResultWindowScreen>()) {
    screen->Init(title ? title() : "", lines, isAwarded, buttons);
    // Set before the routine starts, and after Init has used title for the first wording.
    screen->titleWords = std::move(title);
    screen->StartRoutine(screen->Build());
  }
  Show(window, Direction::FromLeft, {});
}

void PopUpManager::ShowInput(const std::string& head, const std::string& input, const std::string& hint,
                             const std::vector<ResultButtonData>& buttons,
                             std::function<void(const std::string&)> inputCallback) {
  platform::Node* window = Spawn("InputPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<InputWindowScreen>()) {
    // The input callback goes to the screen, not to the stack entry, so the animator does not run
    // it when the window is destroyed.
    screen->Init(head, input, hint, buttons, std::move(inputCallback));
    screen->Build();
  }
  Show(window, Direction::FromRight, {});
}

void PopUpManager::ShowCollection(const std::string& head, const std::vector<CollectionData>& collectionData,
                                  const std::vector<ResultButtonData>& buttons) {
  platform::Node* window = Spawn("CollectionPref", false);
  if (!window) return;
  TakeBackButton(*window, buttons);
  if (auto* screen = window->GetComponent<CollectionWindowScreen>()) {
    screen->Init(head, collectionData, buttons);
    // The spawned window is not on the stack yet. An exception leaving this method would skip Show
    // and strand the node under the holder, where Close could not reach it. Only Build is covered,
    // and only for exceptions derived from std::exception.
    try {
      screen->Build();
    } catch (const std::exception& e) {
      // The window stays up, showing nothing more, as a broken collection should.
      platform::Log::Error(kTag, e.what());
    }
  }
  Show(window, Direction::FromUp, {});
}

}  // namespace ui
