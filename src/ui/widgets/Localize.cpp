/*
 * Short ways from a label, a button or a panel to LocalizedText. Each does nothing when handed a
 * null widget, so the result of a lookup can be passed straight in.
 */
#include "ui/widgets/Localize.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizedText.h"
#include "ui/widgets/UiButton.h"

namespace ui::widgets {

using services::localization::LocalizedText;

LocalizedText* Localize(platform::Text* label, const std::string& tag) {
  return label ? LocalizedText::Tag(*label, tag) : nullptr;
}

void Localize(UiButton* button, const std::string& tag) {
  if (button == nullptr) return;
  for (const char* name : {"Caption", "CaptionShadow"}) {
    // Caption and shadow get the same tag so that they change together. Either child may be
    // missing, and a child without a Text arrives as a null label, which the overload above
    // ignores.
    if (platform::Node* node = button->GetNode().FindChild(name)) Localize(node->GetComponent<platform::Text>(), tag);
  }
}

void LocalizeTitle(platform::Node* panel, const std::string& tag) {
  // No panel and a panel without a title both end as nullptr here.
  if (platform::Node* title = panel ? panel->FindChild("Title") : nullptr) {
    Localize(title->GetComponent<platform::Text>(), tag);
  }
}

LocalizedText* LocalizeCodeTexts(platform::Text* label, const std::vector<TaggedText>& texts) {
  return label ? LocalizedText::FollowCodeTexts(*label, texts) : nullptr;
}

void ShowTagged(platform::Text* label, const TaggedText& text, std::vector<std::string> values) {
  if (label) LocalizedText::Chosen(*label)->ShowTagged(text, std::move(values));
}

void ShowWords(platform::Text* label, std::function<std::string()> words) {
  if (label) LocalizedText::Chosen(*label)->ShowWords(std::move(words));
}

}  // namespace ui::widgets
