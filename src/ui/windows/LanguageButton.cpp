/*
 * Builds one language entry as a small node tree and sends a press to the localization manager.
 * Make wires the parts together and leaves the entry unmarked; SetActiveLanguage then decides both
 * the marker and whether a press does anything.
 */
#include "ui/windows/LanguageButton.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextWrapper.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {

using services::localization::LocalizationManager;
using services::localization::LocalizedLanguage;

LanguageButton* LanguageButton::Make(platform::Node* parent, const LocalizedLanguage& language) {
  platform::Node* node = widgets::Box(parent, language.languageName, {0, 0}, kSize);
  // The marker has the full 560 by 150 and the back 540 by 130, so a gold rim 10 wide shows around
  // the back.
  platform::Node* marker = widgets::Rounded(node, "Selected", {0, 0}, kSize, style::Gold(), 40);
  marker->SetTouchable(false);
  widgets::Rounded(node, "Back", {0, 0}, {kSize.x - 20, kSize.y - 20}, style::Felt(), 32)->SetTouchable(false);
  // The name is the language's own word for itself, never translated; Hindi's goes through the
  // correction the renderer needs.
  const bool hindi = language.languageCode == LocalizationManager::kHindiCode;
  platform::Text* name = widgets::Label(node, "Name", hindi ? std::string() : language.langaugeDisplayName, {0, 0},
                                        {kSize.x - 60, kSize.y - 30}, {style::kBodySize, platform::Color::White(), true});
  if (hindi) name->GetNode().AddComponent<services::localization::TextWrapper>(language.langaugeDisplayName);
  if (!language.fontAsset.empty()) name->SetFont(language.fontAsset);
  // Overrides the bold asked for in the label style when the language turns it off.
  name->SetBold(!language.disableBoldText);

  auto* button = node->AddComponent<LanguageButton>();
  button->currentButtonLanaguage = language;
  button->txtLangaugeName = name;
  button->imgSelected = marker;
  node->AddComponent<UiButton>([button] { button->OnClick(); });
  // An empty code matches no language, so the entry starts without its marker.
  button->SetActiveLanguage({});
  return button;
}

void LanguageButton::SetActiveLanguage(const std::string& code) {
  isActiveLangauge = !code.empty() && code == currentButtonLanaguage.languageCode;
  if (imgSelected) imgSelected->SetActive(isActiveLangauge);
}

void LanguageButton::OnClick() {
  if (isActiveLangauge) return;
  // The marker is not moved here; the language screen's change subscription does that through
  // SetActiveLanguage.
  if (LocalizationManager* manager = LocalizationManager::instance()) manager->SetLocalizedLanguage(currentButtonLanaguage);
}

}  // namespace ui
