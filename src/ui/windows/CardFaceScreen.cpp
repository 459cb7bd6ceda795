/*
 * Feeds the face set icons, the setting and the preview's proportions to the shared picture
 * chooser, and asks the table view to change its faces after a choice.
 */
#include "ui/windows/CardFaceScreen.h"

#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace ui {

void CardFaceScreen::BuildTemplate(platform::Node& window) {
  BuildFrame(window, *window.AddComponent<CardFaceScreen>(), "CARD FACES");
}

std::vector<std::string> CardFaceScreen::Pictures() const { return storage::ImageSettings::instance().cardFacesIcon; }

int& CardFaceScreen::Setting() const { return storage::GameSettings::instance().visualCardFace; }

float CardFaceScreen::AspectRatio() const {
  // The preview fans three cards of the set.
  return 420.0f / 392.0f;
}

void CardFaceScreen::OnChosen() {
  // A null instance is skipped, so choosing works without a table view.
  if (table::SolitaireStageViewHelperClass* view = table::SolitaireStageViewHelperClass::instance) view->ChangeCardFace();
}

}  // namespace ui
