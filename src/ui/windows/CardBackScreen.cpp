/*
 * Plugs the card back pictures, the chosen setting and the card's proportions into the shared
 * picture chooser, whose frame is built around a component added to the window.
 */
#include "ui/windows/CardBackScreen.h"

#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "table/TableGeometry.h"

namespace ui {

void CardBackScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<CardBackScreen>(), "CARD BACK");
}

std::vector<std::string> CardBackScreen::Pictures() const { return storage::ImageSettings::instance().cardbackHiResolurion; }

// Handed out by reference, so a write through it changes the settings object itself.
int& CardBackScreen::Setting() const { return storage::GameSettings::instance().visualCardBacksSet; }

float CardBackScreen::AspectRatio() const {
  return table::TableGeometry::kSizeCardPortrait.x / table::TableGeometry::kSizeCardPortrait.y;
}

}  // namespace ui
