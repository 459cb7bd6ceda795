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
  // Lays the row's buttons out side by side, narrowed down to kMinWidth when that makes them
  // fit, else one above the other.
  static void LayoutRow(platform::Node* row, float width);

  // Bounds of a button's width: a long caption widens it up to kMaxWidth, a crowded row narrows
  // it down to kMinWidth; past either the caption's font shrinks instead.
  static constexpr float kMinWidth = 300.0f;
  static constexpr float kMaxWidth = 640.0f;
  // Room kept clear of the caption at each side, over the picture's rounded ends.
  static constexpr float kCaptionMargin = 36.0f;
  // A caption's width at a font size. The game can't measure text (the renderer does), so it
  // is estimated with a glyph width on the wide side for the bold default font.
  static float CaptionWidth(const std::string& caption, float fontSize);
  // Resizes the button and its captions; the caption's font shrinks if it can't fit.
  void SetWidth(float width);
  // The width the caption asks for, within the bounds above.
  float PreferredWidth() const;

  platform::Text* text;
  platform::Image* image;
  std::array<std::string, UiSprites::kButtonSkins> skin;
  ResultButtonData data;
};

}  // namespace ui
