/*
 * Keeps the contents of a medal window apart from the nodes that show them, so the view can be
 * dropped and made again. Init stores the head, the months and the buttons; Build then puts them
 * into the current view and records that it did. The layout callback makes a new view through
 * BuildView, sets the head again and repeats Build if it had already run.
 */
#include "ui/windows/CollectionWindowScreen.h"

#include <stdexcept>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/WindowTexts.h"

namespace ui {

void CollectionWindowScreen::Init(const std::string& head, const std::vector<CollectionData>& data,
                                  const std::vector<ResultButtonData>& buttonList) {
  headData = head;
  // The head may arrive before there is a view; headData keeps it for the layout callback to show.
  if (headText) headText->SetString(head);
  collectionData = data;
  buttonData = buttonList;
}

void CollectionWindowScreen::Build() {
  // Checked before anything is touched, since the loop below indexes collectionData up to kMonths
  // without looking at its size.
  if (collectionData.size() != kMonths) throw std::out_of_range("range error.");
  for (std::size_t i = 0; i < kMonths; ++i) {
    if (medalImage[i]) medalImage[i]->SetSprite(collectionData[i].medalSprite);
    if (monthText[i]) monthText[i]->SetString(collectionData[i].monthText);
  }
  for (const ResultButtonData& data : buttonData) {
    ResultButtonIniter* button = ResultButtonIniter::Make(buttonsRT);
    button->Show(data);
    buttons.push_back(button);
  }
  ResultButtonIniter::LayoutRow(buttonsRT, rowWidth);
  built_ = true;
}

void CollectionWindowScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<CollectionWindowScreen>();
  WindowLayout::Attach(window, [screen](platform::Node& w) {
    // The buttons went with the old view; the medals are shown again in the new one.
    screen->buttons.clear();
    BuildView(w, *screen);
    screen->headText->SetString(screen->headData);
    // Before the first Build collectionData may still be empty and Build would throw, so only
    // contents already shown are repeated.
    if (screen->built_) screen->Build();
  });
}

void CollectionWindowScreen::BuildView(platform::Node& window, CollectionWindowScreen& view) {
  CollectionWindowScreen* screen = &view;
  // Landscape has a wide, short panel: the six months stand in one row with larger medals, so
  // the window needs no shrinking.
  const bool landscape = window.GetWorld()->GetOrientation() == platform::Orientation::Landscape;
  const platform::Vec2 size = landscape ? platform::Vec2{2200, 960} : platform::Vec2{1200, 1200};
  const std::size_t perRow = landscape ? kMonths : 3;
  constexpr float kPitch = 340.0f;
  const float medalSide = landscape ? 240.0f : 200.0f;
  widgets::Backdrop(&window, *window.GetWorld());
  platform::Node* panel = widgets::Panel(&window, *window.GetWorld(), size, "");
  screen->headText = panel->FindChild("Title")->GetComponent<platform::Text>();
  window_texts::Follow(screen->headText);
  for (std::size_t i = 0; i < kMonths; ++i) {
    // Counts columns from the row's middle: three per row give -1, 0, 1 and x = -340, 0, 340,
    // while six give -2.5 to 2.5 and x = -850 to 850.
    const float column = static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) / 2;
    const float x = column * kPitch;
    const float y = landscape ? 110.0f : i < 3 ? 250.0f : -110.0f;
    platform::Node* medal = widgets::Box(panel, "Medal" + std::to_string(i), {x, y}, {medalSide, medalSide});
    screen->medalImage[i] = medal->AddComponent<platform::Image>();
    screen->medalImage[i]->SetPreserveAspect(true);
    // The caption's centre is 40 below the medal's lower edge: in portrait the first row has 250 -
    // 100 - 40 = 110.
    screen->monthText[i] = widgets::Label(panel, "Month" + std::to_string(i), "", {x, y - medalSide / 2 - 40},
                                          {320, 70}, {style::kSmallSize, style::Ink(), true});
    window_texts::Follow(screen->monthText[i]);
  }
  screen->buttonsRT = widgets::Box(panel, "Buttons", {0, -size.y / 2 + 130}, {size.x - 80, 200});
  screen->rowWidth = size.x - 80;
}

}  // namespace ui
