#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace ui {

class UiButton;

// One picture button of a chooser window, made from the "PanelContent" template: the picture
// and the marks that show it is the chosen one.
class PanelControl : public platform::Component {
 public:
  static constexpr const char* kTemplate = "PanelContent";

  platform::Node* checkMarkPanelObj = nullptr;
  platform::Node* checkMarkObj = nullptr;
  platform::Image* buttonImage = nullptr;
  // Width over height of the picture.
  float buttonAspectRatio = 1.0f;
  UiButton* button = nullptr;

  // Shows or hides both marks.
  void SetActive(bool active);
  bool IsMarked() const;
  // Puts the sprite on the picture and makes a press run the action.
  void InitButton(const std::string& sprite, std::function<void()> action);

  static void BuildTemplate(platform::Node& node);
};

}  // namespace ui
