#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/calendar/CalendarLayoutView.h"
#include "ui/calendar/CalendarScreen.h"
#include "ui/calendar/CalendarSprites.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Vec2 kPanelSize{1320.0f, 2200.0f};
constexpr float kSelectedY = -340.0f;
constexpr float kPlayY = -490.0f;
constexpr float kButtonsY = -1000.0f;

// The pill under the grid that names the selected day.
platform::Text* SelectedDay(Node* panel) {
  Node* pill = widgets::Rounded(panel, "SelectedDay", {0, kSelectedY}, {700, 100}, Color::FromHex(0xE6ECF1), 50);
  pill->SetTouchable(false);
  Node* icon = widgets::Box(pill, "Icon", {-280, 0}, {76, 76});
  icon->SetTouchable(false);
  icon->AddComponent<platform::Image>(CalendarSprites::kCalendarIcon);
  return widgets::Label(pill, "Text", "", {30, 2}, {560, 100}, {58.0f, style::Ink(), true});
}

}  // namespace

void CalendarScreen::BuildTemplate(Node& window) {
  platform::World& world = *window.GetWorld();
  widgets::Backdrop(&window, world);
  Node* panel = widgets::Panel(&window, world, kPanelSize, "Daily Challenge");
  CalendarLayoutView* layout = CalendarLayoutView::Create(panel, world);
  platform::Text* selected = SelectedDay(panel);

  auto* screen = window.AddComponent<CalendarScreen>(layout, std::vector<platform::Text*>{selected});
  layout->onCellClick = [screen](int cell) { screen->OnCellCick(cell); };
  layout->onPrev = [screen] { screen->OnPrevMonthClick(); };
  layout->onNext = [screen] { screen->OnNextMonthClick(); };

  widgets::CloseButton(panel, kPanelSize, [screen] { screen->OnClose(); });
  UiButton* play = widgets::Button(panel, "Play", "Play", 1, {0, kPlayY}, [screen] { screen->OnPlay(); });
  play->GetNode().SetLocalScale(1.2f);
  widgets::Button(panel, "Collection", "Collection", 0, {-300, kButtonsY}, [screen] { screen->OnCollection(); });
  widgets::Button(panel, "Nickname", "Nickname", 2, {300, kButtonsY}, [screen] { screen->OnEdit(); });
}

}  // namespace ui
