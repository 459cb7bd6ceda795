#pragma once

#include <array>
#include <string>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "ui/ResultButtonData.h"
#include "ui/widgets/UiSprites.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

namespace ui {

// One button of a generated window, shown from its ResultButtonData: caption, picture by colour
// index, darker while pressed, the callback on a click. It never closes its window itself.
class ResultButtonIniter : public platform::Component, public platform::IPointerHandler {
 public:
  ResultButtonIniter(platform::Text* text, platform::Image* image) : text(text), image(image) {
    for (int i = 0; i < UiSprites::kButtonSkins; ++i) skin[static_cast<std::size_t>(i)] = UiSprites::ButtonSkin(i);
  }

  void Show(const ResultButtonData& buttonData);

  void OnPointerDown(const platform::PointerEvent&) override;
  void OnPointerUp(const platform::PointerEvent&) override;
  void OnPointerClick(const platform::PointerEvent&) override;

  // The button template: a new button under the row.
  static ResultButtonIniter* Make(platform::Node* row);
  // Lays the row's buttons out side by side, or one above the other when they don't fit.
  static void LayoutRow(platform::Node* row, float width);

  platform::Text* text;
  platform::Image* image;
  std::array<std::string, UiSprites::kButtonSkins> skin;
  ResultButtonData data;
};

}  // namespace ui
