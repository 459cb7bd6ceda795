/*
 * Builds, fills and sizes the caption buttons of a generated window. Make creates the nodes, Show
 * copies the data in and gives the button the width its caption asks for, and LayoutRow then fits
 * a whole row into a given width. Show has to run before LayoutRow, because the preferred widths
 * are computed from the captions. The fitted font size is worked out from style::kBodySize on
 * every call, so repeated layouts don't shrink it further and further.
 */
#include "ui/windows/ResultButtonIniter.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowTexts.h"

namespace ui {

namespace {

constexpr float kGlyphWidth = 0.62f;  // of the font size
constexpr float kGap = 40.0f;
constexpr float kStackGap = 30.0f;

// The shadow is looked up by the name Make gives it, so both must change together; with no such
// child the callers style the caption alone.
platform::Text* Shadow(platform::Node& button) {
  platform::Node* shadow = button.FindChild("CaptionShadow");
  return shadow ? shadow->GetComponent<platform::Text>() : nullptr;
}

}  // namespace

float ResultButtonIniter::CaptionWidth(const std::string& caption, float fontSize) {
  // Code points, not bytes: continuation bytes of UTF-8 are not glyphs.
  const auto glyphs = std::count_if(caption.begin(), caption.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // A two-byte letter such as C3 A9 counts once, because A9 & C0 is 80. Ten glyphs at size 50 give
  // 10 * 0.62 * 50 = 310.
  return static_cast<float>(glyphs) * kGlyphWidth * fontSize;
}

float ResultButtonIniter::PreferredWidth() const {
  // The caption as shown: the player's language may make it longer than the name.
  const float wanted = CaptionWidth(text ? text->String() : data.name, style::kBodySize) + 2 * kCaptionMargin;
  // The lower bound here is kButtonWidth, not kMinWidth: only LayoutRow takes a button below its
  // normal width.
  return std::clamp(wanted, style::kButtonWidth, kMaxWidth);
}

void ResultButtonIniter::SetWidth(float width) {
  platform::Node& node = GetNode();
  node.SetSize({width, node.Size().y});
  // The width has to exceed both margins together, 72, or no room is left for the caption.
  const float room = width - 2 * kCaptionMargin;
  const float needed = CaptionWidth(text ? text->String() : data.name, style::kBodySize);
  // The estimate grows linearly with the font size, so scaling by room / needed makes the caption
  // just fit: at width 640 the room is 568, and a caption needing 710 gets 0.8 of the body size.
  // An empty caption needs 0 and never reaches the division.
  const float size = needed > room ? style::kBodySize * room / needed : style::kBodySize;
  for (platform::Text* label : {text, Shadow(node)}) {
    if (!label) continue;
    label->GetNode().SetSize({room, label->GetNode().Size().y});
    label->SetFontSize(size);
  }
}

void ResultButtonIniter::Show(const ResultButtonData& buttonData) {
  data = buttonData;
  for (platform::Text* label : {text, Shadow(GetNode())}) {
    if (!label) continue;
    if (data.words) {
      widgets::ShowWords(label, data.words);
    } else {
      label->SetString(data.name);
    }
  }
  // Comes after the captions are set, since PreferredWidth reads the shown text back.
  SetWidth(PreferredWidth());
  // A negative colour takes the first skin and one past the end the last, so the array index stays
  // in range.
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
  // The shadow sits 4 units below the caption. Both widths are provisional until Show calls
  // SetWidth.
  window_texts::Follow(widgets::Label(node, "CaptionShadow", "", {0, 2}, {style::kButtonWidth - 20, style::kButtonHeight},
                                      {style::kBodySize, platform::Color::Black().WithAlpha(0.25f), true}));
  auto* caption = widgets::Label(node, "Caption", "", {0, 6}, {style::kButtonWidth - 20, style::kButtonHeight},
                                 {style::kBodySize, platform::Color::White(), true});
  window_texts::Follow(caption);
  return node->AddComponent<ResultButtonIniter>(caption, picture);
}

void ResultButtonIniter::LayoutRow(platform::Node* row, float width) {
  std::vector<ResultButtonIniter*> buttons;
  for (const auto& child : row->Children()) {
    // A button waiting to be destroyed is still among the children and would otherwise take up a
    // place in the row.
    if (child->IsDestroyPending()) continue;
    if (auto* button = child->GetComponent<ResultButtonIniter>()) buttons.push_back(button);
  }
  // Without buttons the gap count below would wrap around and the total would be a zero divisor.
  if (buttons.empty()) return;
  std::vector<float> widths;
  float total = 0.0f;
  for (ResultButtonIniter* button : buttons) {
    widths.push_back(button->PreferredWidth());
    total += widths.back();
  }
  const float gaps = kGap * static_cast<float>(buttons.size() - 1);
  // With a width of 1120, three buttons of 400 leave 1040 for 1200, so each becomes about 347 and
  // they stay side by side. Four of them leave 1000 for 1600, which is 250 each, below kMinWidth,
  // so they stack.
  const float shrink = std::min(1.0f, (width - gaps) / total);
  const bool sideBySide = *std::min_element(widths.begin(), widths.end()) * shrink >= kMinWidth;
  const float n = static_cast<float>(buttons.size());
  float left = -(total * shrink + gaps) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    platform::Node& node = buttons[i]->GetNode();
    node.SetLocalScale(1.0f);
    if (sideBySide) {
      const float w = widths[i] * shrink;
      buttons[i]->SetWidth(w);
      node.SetLocalPosition(left + w / 2, 0);
      left += w + kGap;
    } else {
      buttons[i]->SetWidth(std::min(widths[i], width));
      // Centres the stack on the row: three buttons get k = -1, 0, 1, and the minus sign below
      // puts the first one on top.
      const float k = static_cast<float>(i) - (n - 1) / 2;
      node.SetLocalPosition(0, -k * (style::kButtonHeight + kStackGap));
    }
  }
}

}  // namespace ui
