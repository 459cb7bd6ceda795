#include "ui/BackScreen.h"

#include "platform/Log.h"
#include "platform/world/World.h"
#include "ui/PopUpManager.h"

namespace ui {
namespace {
BackScreen*& Registered() {
  static BackScreen* instance = nullptr;
  return instance;
}
}  // namespace

BackScreen::BackScreen() { Registered() = this; }

BackScreen::~BackScreen() {
  if (Registered() == this) Registered() = nullptr;
}

BackScreen* BackScreen::instance() { return Registered(); }

void BackScreen::Awake() {
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  GetWorld()->Events().AddKeyListener(*this, [this](const platform::KeyEvent& e) {
    if (e.key == platform::Key::Escape) OnBack();
  });
}

void BackScreen::AddWindow() { windows.push_back(static_cast<int>(windows.size())); }

void BackScreen::RemoveWindow() {
  if (!windows.empty()) windows.pop_back();
}

void BackScreen::OnBack() {
  if (interceptor && interceptor()) return;
  if (!windows.empty()) {
    if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
    return;
  }
  platform::Log::Info("[UI] ", "back key with no window: quit");
  if (onQuit) onQuit();
}

}  // namespace ui
