#pragma once

#include <functional>
#include <string>

#include "platform/scene/Geometry.h"
#include "platform/scene/TextAlign.h"

namespace platform {
class Node;
class Text;
class World;
}  // namespace platform

namespace ui {

class UiButton;

// The small kit every window and the HUD are built from.
namespace widgets {

// An empty child node of this size centred at a point of its parent.
platform::Node* Box(platform::Node* parent, const std::string& name, platform::Vec2 center, platform::Vec2 size);

struct LabelStyle {
  float fontSize = 48.0f;
  platform::Color color = platform::Color::White();
  bool bold = false;
  platform::HAlign align = platform::HAlign::Center;
  bool wrap = false;
};
platform::Text* Label(platform::Node* parent, const std::string& name, const std::string& text,
                      platform::Vec2 center, platform::Vec2 size, const LabelStyle& style);

// A filled rounded rectangle.
platform::Node* Rounded(platform::Node* parent, const std::string& name, platform::Vec2 center, platform::Vec2 size,
                        platform::Color fill, float radius);

// The dimmed layer under a window; it also keeps taps from reaching the table.
platform::Node* Backdrop(platform::Node* parent, platform::World& world);

// A window panel with a soft shadow, a green header band and the title on it. The panel node's
// children are laid out from its centre.
platform::Node* Panel(platform::Node* parent, platform::World& world, platform::Vec2 size, const std::string& title);

// Scales the panel made by Panel() under this parent down to fit the window as it now is.
void FitPanel(platform::Node& parent, const platform::World& world);
// Gives the panel made by Panel() under this parent a new size (its shadow, picture and title
// follow), then fits it as FitPanel does. The panel's own children stay where they are.
void ResizePanel(platform::Node& parent, platform::World& world, platform::Vec2 size);

// A coloured button (picture 0, 1 or 2) with a caption.
UiButton* Button(platform::Node* parent, const std::string& name, const std::string& caption, int color,
                 platform::Vec2 center, std::function<void()> onClick);

// A round close button for a panel's top-right corner.
UiButton* CloseButton(platform::Node* panel, platform::Vec2 panelSize, std::function<void()> onClick);

// The caption node of a button made by Button().
platform::Text* Caption(platform::Node* button);

}  // namespace widgets
}  // namespace ui
