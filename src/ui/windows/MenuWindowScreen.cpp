#include "ui/windows/MenuWindowScreen.h"

#include "control/GameFlowDispatcher.h"
#include "control/MainMenuScreen.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "ui/PopUpManager.h"
#include "ui/widgets/Widgets.h"

namespace ui {

MenuWindowScreen::MenuWindowScreen() = default;
MenuWindowScreen::~MenuWindowScreen() = default;

void MenuWindowScreen::Start() {
  control::GameFlowDispatcher* dispatcher = control::GameFlowDispatcher::instance();
  PopUpManager* manager = PopUpManager::instance();
  if (!dispatcher || !manager) {
    platform::Log::Warning("[PopUp] ", "menu without a game flow: nothing to start");
    return;
  }
  script_ = std::make_unique<control::MainMenuScreen>(*this, *dispatcher, *manager);
  script_->Init(storage::GameSettings::instance().cardSlot);
}

void MenuWindowScreen::Set2xActive(bool active) {
  if (twoX) twoX->SetActive(active);
}

void MenuWindowScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<MenuWindowScreen>();
  screen->twoX = widgets::Box(&window, "2x", {0, 0}, {0, 0});
}

}  // namespace ui
