#pragma once

#include <string>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"
#include "services/localization/LocalizedLanguage.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace ui {

// One entry of the language screen: the language's own name (in its own font), and a marker
// while it is the current language. Pressing it chooses the language unless it is current.
class LanguageButton : public platform::Behaviour {
 public:
  static constexpr platform::Vec2 kSize{560.0f, 150.0f};

  services::localization::LocalizedLanguage currentButtonLanaguage;
  platform::Text* txtLangaugeName = nullptr;
  platform::Node* imgSelected = nullptr;
  bool isActiveLangauge = false;

  // The button's node tree under `parent` for this language.
  static LanguageButton* Make(platform::Node* parent, const services::localization::LocalizedLanguage& language);

  // Shows the marker when `code` is the button's language.
  void SetActiveLanguage(const std::string& code);
  void OnClick();
};

}  // namespace ui
