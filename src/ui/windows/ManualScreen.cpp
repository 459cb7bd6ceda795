/*
 * Builds the manual's index window and its page windows, and passes their presses on to the pop-up
 * manager. BuildTemplate lays out the index, one row per entry, each row's button calling a show
 * method of the manager. A page goes through BuildPage, which attaches a layout callback, so that
 * BuildPageView can fill the window for the orientation of the moment. The manager is looked up at
 * the press, and without one the press does nothing.
 */
#include "ui/windows/ManualScreen.h"

#include <functional>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/PopUpManager.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiSprites.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ManualPages.h"
#include "ui/windows/WindowTexts.h"

namespace ui {
namespace {

void Close() {
  if (PopUpManager* manager = PopUpManager::instance()) manager->Close();
}

void Open(void (PopUpManager::*show)()) {
  if (PopUpManager* manager = PopUpManager::instance()) (manager->*show)();
}

}  // namespace

void ManualScreen::BuildTemplate(platform::Node& window) {
  platform::World& world = *window.GetWorld();
  struct Entry {
    const char* caption;
    std::function<void()> action;
  };
  std::vector<Entry> entries{{"Rules", [] { Open(&PopUpManager::ShowRule); }},
                             {"Controls", [] { Open(&PopUpManager::ShowControl); }},
                             {"Scoring", [] { Open(&PopUpManager::ShowScoring); }},
                             {"Daily Challenge", [] { Open(&PopUpManager::ShowDaily); }},
                             {"Tips", [] { Open(&PopUpManager::ShowTips); }}};
  // The row depends on the review service being set while the window is built; OnReviewApp checks
  // it again at the press.
  if (PopUpManager* manager = PopUpManager::instance(); manager && manager->services.reviewApp) {
    entries.push_back({"Review This Game", OnReviewApp});
  }
  // As tall as its rows need, so that it fits the 1440-unit height of a landscape window.
  constexpr float kRowHeight = 170, kRowStep = 190, kTopGap = 130, kBottomGap = 70;
  // Rows are placed by their centres: a gap down to the first centre, a step for each further row,
  // then half a row and the bottom gap. Five entries take the header plus 130 + 4 * 190 + 85 + 70
  // = 1045 units, and a sixth adds 190.
  const float height = style::kHeaderHeight + kTopGap + (static_cast<float>(entries.size()) - 1) * kRowStep +
                       kRowHeight / 2 + kBottomGap;
  const platform::Vec2 size{1200, height};
  widgets::Backdrop(&window, world);
  platform::Node* panel = widgets::Panel(&window, world, size, "HOW TO PLAY");
  window_texts::TagTitle(panel);
  widgets::CloseButton(panel, size, Close);
  float y = size.y / 2 - style::kHeaderHeight - kTopGap;
  for (const Entry& e : entries) {
    platform::Node* row = widgets::Rounded(panel, e.caption, {0, y}, {size.x - 140, kRowHeight}, style::Row(), 40);
    window_texts::Tag(widgets::Label(row, "Caption", e.caption, {-60, 0}, {size.x - 320, kRowHeight},
                                     {style::kTitleSize - 4, style::Ink(), true, platform::HAlign::Left}));
    platform::Node* arrow = widgets::Rounded(row, "Arrow", {(size.x - 140) / 2 - 90, 0}, {100, 100}, style::Felt(), 50);
    platform::Node* chevron = widgets::Box(arrow, "Icon", {4, 0}, {50, 50});
    chevron->AddComponent<platform::Image>(UiSprites::kIconPlay);
    chevron->SetTouchable(false);
    row->AddComponent<UiButton>(e.action);
    y -= kRowStep;
  }
}

void ManualScreen::OnReviewApp() {
  PopUpManager* manager = PopUpManager::instance();
  if (manager && manager->services.reviewApp) manager->services.reviewApp();
}

void ManualScreen::BuildPage(platform::Node& window, const std::string& templateName) {
  // The name is captured by value, since the callback can run again after this call has returned
  // and its argument is gone.
  WindowLayout::Attach(window, [templateName](platform::Node& w) { BuildPageView(w, templateName); });
}

void ManualScreen::BuildPageView(platform::Node& window, const std::string& templateName) {
  const ManualPage* page = ManualPages::Find(templateName);
  platform::World& world = *window.GetWorld();
  // A landscape page is wide and short, so its lines run long and the text keeps its size.
  const bool landscape = world.GetOrientation() == platform::Orientation::Landscape;
  const platform::Vec2 size = landscape ? platform::Vec2{2160, 1300} : platform::Vec2{1280, 2000};
  widgets::Backdrop(&window, world);
  // A template that is no manual page still gets a window that can be closed: its title is the
  // template's name and its text is empty.
  platform::Node* panel = widgets::Panel(&window, world, size, page ? page->title : templateName);
  widgets::CloseButton(panel, size, Close);
  // The text must end above the Back button. In portrait it is 1480 tall around y = 40 and ends at
  // -700, with the button centred at -860; in landscape it ends at -420, with the button at -510.
  const platform::Vec2 textSize = landscape ? platform::Vec2{size.x - 200, size.y - 410} : platform::Vec2{size.x - 160, size.y - 520};
  platform::Text* text = widgets::Label(panel, "Text", page ? page->text : "", {0, landscape ? 25.0f : 40.0f},
                                        textSize, {44, style::Ink(), false, platform::HAlign::Left, true});
  if (page) {
    widgets::LocalizeTitle(panel, page->TitleTag());
    widgets::Localize(text, page->TextTag());
  }
  window_texts::Tag(widgets::Button(panel, "Back", "Back", 2, {0, -size.y / 2 + 140}, Close));
}

}  // namespace ui
