#pragma once

#include <string>
#include <vector>

#include "platform/world/Behaviour.h"

namespace platform {
class Node;
}

namespace ui {

class LanguageButton;

// The language screen: one button per usable language, in catalogue order, the current one
// marked. Choosing another switches the game's texts at once and keeps the choice.
class LanguageSelection : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "LanguagePref";

  // Where the buttons go; they are laid out in a grid that fills it.
  platform::Node* languageListContent = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnClose();

  const std::vector<LanguageButton*>& Buttons() const { return buttons_; }

  static void BuildTemplate(platform::Node& window);

 private:
  static void BuildView(platform::Node& window, LanguageSelection& screen);
  void AddButtons(const std::string& currentCode);
  void LayOut();

  std::vector<LanguageButton*> buttons_;
  int changedSubscription_ = 0;
  bool started_ = false;
  // The buttons are up (Start found a current language), so a new view shows them too.
  bool showsButtons_ = false;
};

}  // namespace ui
