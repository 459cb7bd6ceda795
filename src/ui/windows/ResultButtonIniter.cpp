#include "ui/windows/ResultButtonIniter.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {

void ResultButtonIniter::Show(const ResultButtonData& buttonData) {
  data = buttonData;
  if (text) text->SetString(data.name);
  if (platform::Node* shadow = GetNode().FindChild("CaptionShadow")) {
    if (auto* label = shadow->GetComponent<platform::Text>()) label->SetString(data.name);
  }
  const int index = std::clamp(data.color, 0, UiSprites::kButtonSkins - 1);
  if (image) {
    image->SetSprite(skin[static_cast<std::size_t>(index)]);
    image->SetColor(platform::Color::White());
  }
}

void ResultButtonIniter::OnPointerDown(const platform::PointerEvent&) {
  if (image) image->SetColor(style::Pressed());
}

void ResultButtonIniter::OnPointerUp(const platform::PointerEvent&) {
  if (image) image->SetColor(platform::Color::White());
}

void ResultButtonIniter::OnPointerClick(const platform::PointerEvent&) {
  if (data.callback) data.callback();
}

ResultButtonIniter* ResultButtonIniter::Make(platform::Node* row) {
  platform::Node* node = widgets::Box(row, "Button", {0, 0}, {style::kButtonWidth, style::kButtonHeight});
  auto* picture = node->AddComponent<platform::Image>(UiSprites::ButtonSkin(0));
  widgets::Label(node, "CaptionShadow", "", {0, 2}, {style::kButtonWidth - 20, style::kButtonHeight},
                 {style::kBodySize, platform::Color::Black().WithAlpha(0.25f), true});
  auto* caption = widgets::Label(node, "Caption", "", {0, 6}, {style::kButtonWidth - 20, style::kButtonHeight},
                                 {style::kBodySize, platform::Color::White(), true});
  return node->AddComponent<ResultButtonIniter>(caption, picture);
}

void ResultButtonIniter::LayoutRow(platform::Node* row, float width) {
  std::vector<platform::Node*> buttons;
  for (const auto& child : row->Children()) {
    if (!child->IsDestroyPending()) buttons.push_back(child.get());
  }
  const float n = static_cast<float>(buttons.size());
  const float gap = 40.0f;
  const bool sideBySide = n * style::kButtonWidth + (n - 1) * gap <= width;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float k = static_cast<float>(i) - (n - 1) / 2;
    if (sideBySide) {
      buttons[i]->SetLocalPosition(k * (style::kButtonWidth + gap), 0);
    } else {
      buttons[i]->SetLocalPosition(0, -k * (style::kButtonHeight + 30));
    }
    buttons[i]->SetLocalScale(1.0f);
  }
}

}  // namespace ui
