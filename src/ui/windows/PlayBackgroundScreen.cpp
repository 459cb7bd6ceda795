/*
 * Sets up the table background chooser: its window's title, its picture list, a fixed 9:16 aspect,
 * and the setting, returned by reference so that assigning to it changes the stored field
 * directly.
 */
#include "ui/windows/PlayBackgroundScreen.h"

#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"

namespace ui {

void PlayBackgroundScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<PlayBackgroundScreen>(), "TABLE");
}

std::vector<std::string> PlayBackgroundScreen::Pictures() const { return storage::ImageSettings::instance().background; }

int& PlayBackgroundScreen::Setting() const { return storage::GameSettings::instance().visualPlayBackgroundSet; }

float PlayBackgroundScreen::AspectRatio() const {
  return 9.0f / 16.0f;
}

}  // namespace ui
