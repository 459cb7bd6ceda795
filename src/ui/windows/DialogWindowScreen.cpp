#include "ui/windows/DialogWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/WindowLayout.h"
#include <tuple>

#include "ui/widgets/Localize.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/WindowTexts.h"

namespace ui {

void DialogWindowScreen::Init(const std::string& head, const std::string& info,
                              const std::vector<ResultButtonData>& buttonList) {
  headData = head;
  infoData = info;
  headWords = nullptr;
  infoWords = nullptr;
  buttonData = buttonList;
  for (ResultButtonIniter* button : buttons) button->GetNode().Destroy();
  buttons.clear();
}

void DialogWindowScreen::Build() {
  for (auto [label, words, data] : {std::tuple{headText, &headWords, &headData}, std::tuple{infoText, &infoWords, &infoData}}) {
    if (!label) continue;
    if (*words) {
      widgets::ShowWords(label, *words);
    } else {
      label->SetString(*data);
    }
  }
  for (const ResultButtonData& data : buttonData) {
    ResultButtonIniter* button = ResultButtonIniter::Make(buttonsRT);
    button->GetNode().SetLocalScale(1.0f);
    button->Show(data);
    buttons.push_back(button);
  }
  ResultButtonIniter::LayoutRow(buttonsRT, rowWidth);
  built_ = true;
}

void DialogWindowScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<DialogWindowScreen>();
  WindowLayout::Attach(window, [screen](platform::Node& w) {
    // The buttons went with the old view; the contents are shown again in the new one.
    screen->buttons.clear();
    BuildView(w, *screen);
    if (screen->built_) screen->Build();
  });
}

void DialogWindowScreen::BuildView(platform::Node& window, DialogWindowScreen& view) {
  DialogWindowScreen* screen = &view;
  // A landscape window is short and wide: the text runs in long lines at a larger size over a
  // wide row of buttons, where portrait stacks it in a taller panel.
  const bool landscape = window.GetWorld()->GetOrientation() == platform::Orientation::Landscape;
  const platform::Vec2 size = landscape ? platform::Vec2{1800, 800} : platform::Vec2{1160, 860};
  const float infoHeight = landscape ? 300.0f : 360.0f;
  const float infoSize = landscape ? style::kBodySize + 8 : style::kBodySize + 4;
  widgets::Backdrop(&window, *window.GetWorld());
  platform::Node* panel = widgets::Panel(&window, *window.GetWorld(), size, "");
  screen->headText = panel->FindChild("Title")->GetComponent<platform::Text>();
  screen->infoText = widgets::Label(panel, "Info", "", {0, landscape ? 60.0f : 90.0f}, {size.x - 120, infoHeight},
                                    {infoSize, style::Ink(), false, platform::HAlign::Center, true});
  // Callers all over the game write these; each shows in the player's language where known.
  window_texts::Follow(screen->headText);
  window_texts::Follow(screen->infoText);
  screen->buttonsRT = widgets::Box(panel, "Buttons", {0, -size.y / 2 + 150}, {size.x - 80, 200});
  screen->rowWidth = size.x - 80;
}

}  // namespace ui
