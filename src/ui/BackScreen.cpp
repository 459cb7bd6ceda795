#include "ui/BackScreen.h"

#include "platform/Log.h"
#include "platform/world/World.h"
#include "ui/PopUpManager.h"

namespace ui {

BackScreen::BackScreen() {}

BackScreen::~BackScreen() {
  Unregister();
}

BackScreen* BackScreen::instance() { return LiveInstance::Instance(); }

void BackScreen::Awake() {
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  // The back key acts when it is let go, as a phone's does.
  GetWorld()->Events().AddKeyReleaseListener(*this, [this](const platform::KeyEvent& e) {
    if (e.key == platform::Key::Escape) OnBack();
  });
}

void BackScreen::AddWindow() { windows.push_back(static_cast<int>(windows.size())); }

void BackScreen::RemoveWindow() {
  if (!windows.empty()) windows.pop_back();
}

void BackScreen::OnBack() {
  if (interceptor && interceptor()) return;
  // Whatever is shown answers first, registered or not: the game quits only from the bare table.
  PopUpManager* manager = PopUpManager::instance();
  if (manager && manager->Back()) return;
  platform::Log::Info("[UI] ", "back key with no window: quit");
  if (onQuit) onQuit();
}

}  // namespace ui
