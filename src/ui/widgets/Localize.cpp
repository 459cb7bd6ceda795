#include "ui/widgets/Localize.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedText.h"
#include "ui/widgets/UiButton.h"

namespace ui::widgets {

using services::localization::LocalizationBase;
using services::localization::LocalizedText;

LocalizedText* Localize(platform::Text* label, const std::string& tag) {
  if (label == nullptr) return nullptr;
  LocalizationBase base;
  base.txtTag = tag;
  // The text it was made with is its tag's default even if the code writes another before the
  // label is first shown.
  base.RecordDefaults(label->String());
  return label->GetNode().AddComponent<LocalizedText>(std::move(base));
}

void Localize(UiButton* button, const std::string& tag) {
  if (button == nullptr) return;
  for (const char* name : {"Caption", "CaptionShadow"}) {
    if (platform::Node* node = button->GetNode().FindChild(name)) Localize(node->GetComponent<platform::Text>(), tag);
  }
}

void LocalizeTitle(platform::Node* panel, const std::string& tag) {
  if (platform::Node* title = panel ? panel->FindChild("Title") : nullptr) {
    Localize(title->GetComponent<platform::Text>(), tag);
  }
}

LocalizedText* LocalizeCodeTexts(platform::Text* label, const std::vector<TaggedText>& texts) {
  if (label == nullptr || texts.empty()) return nullptr;
  LocalizationBase base;
  base.txtTag = texts.front().tag;
  base.alwaysLocalizeOnSet = true;
  for (const auto& t : texts) base.additionalTags.push_back({t.tag, t.text, false});
  return label->GetNode().AddComponent<LocalizedText>(std::move(base));
}

std::string Translate(const TaggedText& text) {
  const auto* manager = services::localization::LocalizationManager::instance();
  if (manager == nullptr || !manager->IsActive() || !manager->currentLanaguage) return text.text;
  auto found = manager->GetTextWithTag(text.tag);
  if (!found) return text.text;
  return manager->CorrectForLanguage(*found, manager->currentLanaguage->languageCode);
}

}  // namespace ui::widgets
