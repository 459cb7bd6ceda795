#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/calendar/CalendarLayoutView.h"
#include "ui/calendar/CalendarScreen.h"
#include "ui/calendar/CalendarSprites.h"
#include "ui/calendar/SmartOrientationCalendar.h"
#include "ui/calendar/ViewCollection.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

constexpr Vec2 kPanelSize{1320.0f, 2200.0f};
constexpr float kSelectedY = -340.0f;
constexpr float kPlayY = -490.0f;
constexpr float kButtonsY = -1000.0f;

// Landscape: the month on the left, the day, Play, the progress and the buttons on the right.
constexpr Vec2 kWidePanel{2160.0f, 1300.0f};
// The squarer tablet screen: the progress stays under the month, the buttons stand in a column.
constexpr Vec2 kTabletPanel{1800.0f, 1300.0f};

// The pill under the grid that names the selected day.
platform::Text* SelectedDay(Node* parent, Vec2 at) {
  Node* pill = widgets::Rounded(parent, "SelectedDay", at, {700, 100}, Color::FromHex(0xE6ECF1), 50);
  pill->SetTouchable(false);
  Node* icon = widgets::Box(pill, "Icon", {-280, 0}, {76, 76});
  icon->SetTouchable(false);
  icon->AddComponent<platform::Image>(CalendarSprites::kCalendarIcon);
  platform::Text* text = widgets::Label(pill, "Text", "", {30, 2}, {560, 100}, {58.0f, style::Ink(), true});
  window_texts::Follow(text);
  return text;
}

// Where the controls of one layout go, in its panel's units.
struct Arrangement {
  Vec2 panel;
  // The month's box (the portrait panel's layout, scaled) and its scale; none in portrait.
  Vec2 month;
  float monthScale = 1.0f;
  // The progress card, moved out of the month's box when set.
  bool moveProgress = false;
  Vec2 progress;
  float progressScale = 1.0f;
  Vec2 selected;
  Vec2 play;
  Vec2 collection;
  Vec2 nickname;
};

const Arrangement kPortrait{kPanelSize, {}, 1.0f, false, {}, 1.0f,
                            {0, kSelectedY}, {0, kPlayY}, {-300, kButtonsY}, {300, kButtonsY}};
const Arrangement kWide{kWidePanel, {-490, -362}, 0.9f, true, {555, -100}, 0.8f,
                        {555, 360}, {555, 170}, {325, -420}, {785, -420}};
const Arrangement kTablet{kTabletPanel, {-395, -208}, 0.755f, false, {}, 1.0f,
                          {480, 330}, {480, 130}, {480, -170}, {480, -360}};

struct Built {
  CalendarLayoutView* view = nullptr;
  platform::Text* selected = nullptr;
  Node* root = nullptr;
};

// The buttons find the window's screen when tapped: it is made after the layouts.
std::function<void()> OnScreen(Node& window, void (CalendarScreen::*action)()) {
  return [&window, action] {
    if (auto* screen = window.GetComponent<CalendarScreen>()) (screen->*action)();
  };
}

Built BuildLayout(Node& window, const char* name, const Arrangement& a) {
  platform::World& world = *window.GetWorld();
  Built built;
  built.root = widgets::Box(&window, name, {0, 0}, window.Size());
  Node* panel = widgets::Panel(built.root, world, a.panel, "Daily Challenge");
  window_texts::TagTitle(panel);
  Node* month = panel;
  if (a.monthScale != 1.0f || a.month.x != 0.0f || a.month.y != 0.0f) {
    // The month keeps its portrait arrangement inside a box of its own.
    month = widgets::Box(panel, "Month", a.month, kPanelSize);
    month->SetLocalScale(a.monthScale);
  }
  built.view = CalendarLayoutView::Create(month, world);
  if (a.moveProgress) {
    if (Node* progress = month->FindDescendant("Progress")) {
      progress->SetParent(panel, false);
      progress->SetLocalPosition(a.progress.x, a.progress.y);
      progress->SetLocalScale(a.progressScale);
    }
  } else if (month != panel) {
    // Under the last row of days rather than at the foot of the tall portrait panel.
    if (Node* progress = month->FindDescendant("Progress")) progress->SetLocalPosition(0, -410);
  }
  built.selected = SelectedDay(panel, a.selected);
  widgets::CloseButton(panel, a.panel, OnScreen(window, &CalendarScreen::OnClose));
  UiButton* play = widgets::Button(panel, "Play", "Play", 1, a.play, OnScreen(window, &CalendarScreen::OnPlay));
  play->GetNode().SetLocalScale(1.2f);
  window_texts::Tag(play);
  window_texts::Tag(widgets::Button(panel, "Collection", "Collection", 0, a.collection,
                                    OnScreen(window, &CalendarScreen::OnCollection)));
  window_texts::Tag(widgets::Button(panel, "Nickname", "Nickname", 2, a.nickname, OnScreen(window, &CalendarScreen::OnEdit)));
  return built;
}

}  // namespace

void CalendarScreen::BuildTemplate(Node& window) {
  platform::World& world = *window.GetWorld();
  widgets::Backdrop(&window, world);
  // Portrait first: what looks the calendar up by name finds the portrait layout first.
  const Built layouts[] = {BuildLayout(window, "portraitLayout", kPortrait),
                           BuildLayout(window, "landscapeLayout", kWide),
                           BuildLayout(window, "landscapeLayoutiPad", kTablet)};

  std::vector<AbstractCalendarView*> views;
  std::vector<platform::Text*> selected;
  for (const Built& b : layouts) {
    views.push_back(b.view);
    selected.push_back(b.selected);
  }
  auto collection = std::make_unique<ViewCollection>(std::move(views));
  auto* screen = window.AddComponent<CalendarScreen>(collection.get(), std::move(selected));
  screen->ownedView = std::move(collection);
  for (const Built& b : layouts) {
    b.view->onCellClick = [screen](int cell) { screen->OnCellCick(cell); };
    b.view->onPrev = [screen] { screen->OnPrevMonthClick(); };
    b.view->onNext = [screen] { screen->OnNextMonthClick(); };
  }

  window.AddComponent<SmartOrientationCalendar>(layouts[0].root, layouts[1].root, layouts[2].root);
}

}  // namespace ui
