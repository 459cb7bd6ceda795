/*
 * Builds UI pieces as small node trees: Box makes a placed and sized node, Label and Rounded add a
 * component to one, and the panel and button builders combine these. Panel puts a "Content" node
 * under the given parent, with the shadows and an inner "Panel" node inside it. FitPanel,
 * ResizePanel and Caption keep no pointers but find the nodes again by name, so the names used
 * when building must stay in step with those lookups.
 */
#include "ui/widgets/Widgets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/Image.h"
#include "platform/scene/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/FocusRing.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"

namespace ui::widgets {

using platform::Node;
using platform::Vec2;

Node* Box(Node* parent, const std::string& name, Vec2 center, Vec2 size) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition(center.x, center.y);
  node->SetSize(size);
  return node;
}

platform::Text* Label(Node* parent, const std::string& name, const std::string& text, Vec2 center, Vec2 size,
                      const LabelStyle& style) {
  // Text takes no touches, so a tap on a button's caption goes to the button beneath it.
  Node* node = Box(parent, name, center, size);
  node->SetTouchable(false);
  auto* label = node->AddComponent<platform::Text>(text);
  label->SetFontSize(style.fontSize);
  label->SetColor(style.color);
  label->SetBold(style.bold);
  label->SetAlignment(style.align, platform::VAlign::Middle);
  label->SetWrap(style.wrap);
  return label;
}

Node* Rounded(Node* parent, const std::string& name, Vec2 center, Vec2 size, platform::Color fill, float radius) {
  // The node stays touchable, which Backdrop relies on to stop taps; purely decorative users such
  // as the panel shadows switch that off themselves.
  Node* node = Box(parent, name, center, size);
  node->AddComponent<platform::RoundedRect>(fill, radius);
  return node;
}

namespace {

// The panel shrinks to fit a short canvas with a margin.
void FitContent(Node& content, const platform::World& world) {
  const Vec2 canvas = world.CanvasSize();
  const Vec2 size = platform::LayoutElement::SizeOf(content);
  // The smallest of the three factors wins, and the 1.0 means a panel is never enlarged. A 1160 by
  // 860 panel on a 1080 by 1920 canvas gets min(1, 1036.8 / 1220, 1804.8 / 980), about 0.85.
  content.SetLocalScale(std::min({1.0f, canvas.x * 0.96f / (size.x + 60), canvas.y * 0.94f / (size.y + 120)}));
}

}  // namespace

Node* Backdrop(Node* parent, platform::World& world) {
  const Vec2 canvas = world.CanvasSize();
  // Larger than any canvas, so a rotation never uncovers the table at the edges.
  const float side = 2.0f * std::max(canvas.x, canvas.y) + 200.0f;
  return Rounded(parent, "Backdrop", {0, 0}, {side, side}, style::Backdrop(), 0.0f);
}

// Returns the inner "Panel" node for the caller's own children. The scale sits on "Content" above
// it, so shadows, picture and children shrink together.
Node* Panel(Node* parent, platform::World& world, Vec2 size, const std::string& title) {
  UiSprites::Ensure(world);
  Node* content = Box(parent, "Content", {0, 0}, size);
  FitContent(*content, world);
  // Three widening layers of faint black make the soft shadow below the panel.
  for (int i = 3; i >= 1; --i) {
    // The growth is split over both sides, so half of it goes into the radius and the corners stay
    // concentric. Layer 3 of a 1160 by 860 panel is 1202 by 902 with a radius 21 larger.
    const float grow = 14.0f * static_cast<float>(i);
    Node* shadow = Rounded(content, "Shadow" + std::to_string(i), {0, -18.0f}, {size.x + grow, size.y + grow},
                           platform::Color::Black().WithAlpha(0.10f), style::kPanelRadius + grow / 2);
    shadow->SetTouchable(false);
  }
  Node* panel = Box(content, "Panel", {0, 0}, size);
  panel->AddComponent<platform::Image>(UiSprites::Panel(world, size, style::kHeaderHeight));
  Label(panel, "Title", title, {0, size.y / 2 - style::kHeaderHeight / 2 + 3}, {size.x - 200, style::kHeaderHeight},
        {style::kTitleSize, platform::Color::White(), true});
  return panel;
}

void FitPanel(Node& parent, const platform::World& world) {
  if (Node* content = parent.FindChild("Content")) FitContent(*content, world);
}

// Does nothing if Panel() was not called under this parent. Shadow corner radii need no update
// because they depend on the layer and not on the panel size.
void ResizePanel(Node& parent, platform::World& world, Vec2 size) {
  Node* content = parent.FindChild("Content");
  if (!content) return;
  // As Panel() made them: the shadow layers 14 units wider each, the picture, the title in the
  // header band.
  content->SetSize(size);
  for (int i = 3; i >= 1; --i) {
    const float grow = 14.0f * static_cast<float>(i);
    if (Node* shadow = content->FindChild("Shadow" + std::to_string(i))) shadow->SetSize({size.x + grow, size.y + grow});
  }
  if (Node* panel = content->FindChild("Panel")) {
    panel->SetSize(size);
    if (auto* picture = panel->GetComponent<platform::Image>()) {
      // The picture is registered per size, so a new size needs a new sprite name and not just a
      // stretched node.
      picture->SetSprite(UiSprites::Panel(world, size, style::kHeaderHeight));
    }
    if (Node* title = panel->FindChild("Title")) {
      title->SetLocalPosition(0, size.y / 2 - style::kHeaderHeight / 2 + 3);
      title->SetSize({size.x - 200, style::kHeaderHeight});
    }
  }
  // Comes last because the scale is worked out from the content size set above.
  FitContent(*content, world);
}

UiButton* Button(Node* parent, const std::string& name, const std::string& caption, int color, Vec2 center,
                 std::function<void()> onClick) {
  Node* node = Box(parent, name, center, {style::kButtonWidth, style::kButtonHeight});
  node->AddComponent<platform::Image>(UiSprites::ButtonSkin(color));
  // The same words in faint black, 4 units below the white caption, give it a drop shadow.
  // Caption() finds only the white one.
  Label(node, "CaptionShadow", caption, {0, 2}, {style::kButtonWidth - 20, style::kButtonHeight},
        {style::kBodySize, platform::Color::Black().WithAlpha(0.25f), true});
  Label(node, "Caption", caption, {0, 6}, {style::kButtonWidth - 20, style::kButtonHeight},
        {style::kBodySize, platform::Color::White(), true});
  return node->AddComponent<UiButton>(std::move(onClick));
}

UiButton* CloseButton(Node* panel, Vec2 panelSize, std::function<void()> onClick) {
  const float side = 96.0f;
  // Half the side as radius makes a circle. On a panel 1160 wide its centre is at x 500, which
  // leaves 32 units to the right edge.
  Node* node = Rounded(panel, "Close", {panelSize.x / 2 - 80, panelSize.y / 2 - style::kHeaderHeight / 2},
                       {side, side}, platform::Color::White().WithAlpha(0.18f), side / 2);
  node->SetTag(FocusRing::kLastTag);
  Node* icon = Box(node, "Icon", {0, 0}, {44, 44});
  icon->SetTouchable(false);
  icon->AddComponent<platform::Image>(UiSprites::kIconClose);
  return node->AddComponent<UiButton>(std::move(onClick));
}

// Gives null when the node has no direct child named "Caption" or that child has no text; the
// button itself must not be null.
platform::Text* Caption(Node* button) {
  Node* caption = button->FindChild("Caption");
  return caption ? caption->GetComponent<platform::Text>() : nullptr;
}

}  // namespace ui::widgets
