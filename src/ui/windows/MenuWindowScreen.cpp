/*
 * Builds the main menu and passes its button presses to a MainMenuScreen. BuildTemplate makes the
 * logo and button areas and gives their layout elements to SmartOrientationMainMenu, with LayOut
 * as the callback that places them. Start creates the script from the pop-up manager's game flow;
 * until then, or without a flow, presses do nothing.
 */
#include "ui/windows/MenuWindowScreen.h"

#include "control/GameFlowDispatcher.h"
#include "control/MainMenuScreen.h"
#include "platform/Log.h"
#include "platform/scene/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "storage/GameSettings.h"
#include "ui/BackKeyAction.h"
#include "ui/PopUpManager.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/SmartOrientationMainMenu.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

constexpr float kWidth = 1200.0f;

}  // namespace

// Constructor and destructor are defined here because the header only declares MainMenuScreen, and
// the unique_ptr needs the full type to delete it.
MenuWindowScreen::MenuWindowScreen() = default;
MenuWindowScreen::~MenuWindowScreen() = default;

void MenuWindowScreen::Start() {
  PopUpManager* manager = PopUpManager::instance();
  // Both a missing manager and a missing flow end up as null here, so the one check below covers
  // them.
  control::GameFlowDispatcher* dispatcher = manager ? manager->services.flow : nullptr;
  if (!dispatcher) {
    platform::Log::Warning("[PopUp] ", "menu without a game flow: nothing to start");
    return;
  }
  script_ = std::make_unique<control::MainMenuScreen>(*this, *dispatcher, *manager);
  script_->Init(storage::GameSettings::instance().cardSlot);
}

void MenuWindowScreen::Set2xActive(bool active) {
  if (twoX) twoX->SetActive(active);
}

void MenuWindowScreen::OnPlay() {
  if (script_) script_->PlayGame();
}

void MenuWindowScreen::OnCalendar() {
  if (script_) script_->ShowCallendar();
}

void MenuWindowScreen::OnSettings() {
  if (script_) script_->ShowSettings();
}

// Positions are measured from the centre of the parent, upwards positive. With a logo of 400 and
// buttons of 600 the column is 1000 high: the logo's centre goes to 300 and the buttons' to -200,
// so the areas meet at 100.
void MenuWindowScreen::LayOut() {
  if (!content || !layoutElement || !layoutElementButtons) return;
  platform::Node& logo = layoutElement->GetNode();
  platform::Node& buttons = layoutElementButtons->GetNode();
  const float logoHeight = platform::LayoutElement::Resolve(logo).y;
  const float buttonsHeight = platform::LayoutElement::Resolve(buttons).y;
  const float height = logoHeight + buttonsHeight;
  content->SetSize({kWidth, height});
  logo.SetLocalPosition(0, height / 2 - logoHeight / 2);
  buttons.SetLocalPosition(0, -height / 2 + buttonsHeight / 2);
  const auto count = static_cast<float>(buttons.ChildCount());
  // Each button gets an equal slice and sits in its middle: three buttons in 600 have a pitch of
  // 200 and centres at 200, 0 and -200. The check avoids a division by zero when there are no
  // buttons.
  const float pitch = count > 0 ? buttonsHeight / count : 0.0f;
  for (std::size_t i = 0; i < buttons.ChildCount(); ++i) {
    buttons.Child(i)->SetLocalPosition(0, buttonsHeight / 2 - pitch * (static_cast<float>(i) + 0.5f));
  }
  // The logo's name and suits keep to the middle of the area, whatever its height.
  if (platform::Node* name = logo.FindChild("Name")) name->SetLocalPosition(0, logoHeight * 0.12f);
  // In a logo area 500 high the name sits at 60 and the suits at -120.
  if (platform::Node* suits = logo.FindChild("Suits")) suits->SetLocalPosition(0, -logoHeight * 0.12f - 60);
  // Fitting comes last, when the content has its new size.
  if (platform::World* world = GetWorld()) widgets::FitPanel(GetNode(), *world);
}

void MenuWindowScreen::BuildTemplate(platform::Node& window) {
  platform::World& world = *window.GetWorld();
  UiSprites::Ensure(world);
  widgets::Backdrop(&window, world);
  auto* screen = window.AddComponent<MenuWindowScreen>();
  // Escape goes back to the game, as Play does.
  window.AddComponent<BackKeyAction>([screen] { screen->OnPlay(); });
  // Named as a panel's content, so the window stack fits it to a window that changes its size.
  screen->content = widgets::Box(&window, "Content", {0, 0}, {kWidth, 0});
  platform::Node* logo = widgets::Box(screen->content, "Logo", {0, 0}, {kWidth, 0});
  widgets::Label(logo, "Name", "FreeCell", {0, 0}, {kWidth, 240}, {200, style::Gold(), true});
  widgets::Label(logo, "Suits", "\u2660 \u2665 \u2663 \u2666", {0, 0}, {kWidth, 160},
                 {120, platform::Color::White(), false});
  screen->layoutElement = logo->AddComponent<platform::LayoutElement>();
  // Both areas start without height; LayOut reads the heights again each time it runs, so it must
  // run after they change.
  screen->layoutElement->preferredHeight = 0.0f;

  platform::Node* buttons = widgets::Box(screen->content, "Buttons", {0, 0}, {kWidth, 0});
  window_texts::Tag(widgets::Button(buttons, "Play", "Play", 2, {0, 0}, [screen] { screen->OnPlay(); }));
  window_texts::Tag(
      widgets::Button(buttons, "DailyChallenge", "Daily Challenge", 1, {0, 0}, [screen] { screen->OnCalendar(); }));
  window_texts::Tag(widgets::Button(buttons, "Settings", "Settings", 0, {0, 0}, [screen] { screen->OnSettings(); }));
  screen->layoutElementButtons = buttons->AddComponent<platform::LayoutElement>();
  screen->layoutElementButtons->preferredHeight = 0.0f;

  // An empty node without size, there for Set2xActive to switch on and off.
  screen->twoX = widgets::Box(&window, "2x", {0, 0}, {0, 0});
  window.AddComponent<SmartOrientationMainMenu>(screen->layoutElement, screen->layoutElementButtons,
                                                [screen] { screen->LayOut(); });
}

}  // namespace ui
