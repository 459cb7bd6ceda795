/*
 * Runs a window with one text field and hands the field's text to a callback. BuildTemplate adds
 * the screen and gives WindowLayout two functions, one that makes the view and one that saves the
 * typed text. Init must come before Build, because Build makes the button row from the list Init
 * stores. Texts, button data and callback live on the screen rather than in the view, so a remade
 * view can be filled from them.
 */
#include "ui/windows/InputWindowScreen.h"

#include <utility>

#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "ui/WindowLayout.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/WindowTexts.h"

namespace ui {

void InputWindowScreen::Init(const std::string& head, const std::string& input, const std::string& hint,
                             const std::vector<ResultButtonData>& buttonList,
                             std::function<void(const std::string&)> callback) {
  headData = head;
  inputData = input;
  hintData = hint;
  ShowTexts();
  buttonData = buttonList;
  inputCallback = std::move(callback);
}

void InputWindowScreen::Build() {
  for (const ResultButtonData& data : buttonData) {
    ResultButtonIniter* button = ResultButtonIniter::Make(buttonsRT);
    // A button acts on what the field shows, whether or not Enter was pressed.
    ResultButtonData pressed = data;
    // The action is copied into the lambda, so a press doesn't depend on buttonData staying
    // unchanged. The text is handed over first, even when the button has no action of its own.
    pressed.callback = [this, action = data.callback] {
      OnEndEdit();
      if (action) action();
    };
    button->Show(pressed);
    buttons.push_back(button);
  }
  ResultButtonIniter::LayoutRow(buttonsRT, rowWidth);
  // From now on a remade view gets its buttons again; until the first Build it shows only the
  // texts.
  built_ = true;
}

void InputWindowScreen::ShowTexts() {
  if (headText) headText->SetString(headData);
  if (inputField) inputField->SetText(inputData);
  if (hintText) hintText->SetString(hintData);
}

void InputWindowScreen::OnEndEdit() {
  if (inputCallback && inputField) inputCallback(inputField->GetText());
}

void InputWindowScreen::OnDelete() {
  if (inputField) inputField->SetText("");
}

void InputWindowScreen::ShowHint(const std::string& hint) {
  hintData = hint;
  if (hintText) hintText->SetString(hintData);
}

void InputWindowScreen::BuildTemplate(platform::Node& window) {
  auto* screen = window.AddComponent<InputWindowScreen>();
  WindowLayout::Attach(
      window,
      [screen](platform::Node& w) {
        // The buttons went with the old view; the texts, the typed one too, show in the new one.
        screen->buttons.clear();
        // The view comes first: it rebinds the pointers ShowTexts writes through and sets the
        // buttonsRT and rowWidth that Build needs.
        BuildView(w, *screen);
        screen->ShowTexts();
        if (screen->built_) screen->Build();
      },
      [screen] {
        // What the player types stays in the field alone, so it is copied here for ShowTexts to
        // put into the next one.
        if (screen->inputField) screen->inputData = screen->inputField->GetText();
      });
}

void InputWindowScreen::BuildView(platform::Node& window, InputWindowScreen& view) {
  InputWindowScreen* screen = &view;
  const platform::Vec2 size{1160, 820};
  widgets::Backdrop(&window, *window.GetWorld());
  platform::Node* panel = widgets::Panel(&window, *window.GetWorld(), size, "");
  screen->headText = panel->FindChild("Title")->GetComponent<platform::Text>();
  window_texts::Follow(screen->headText);

  platform::Node* field = widgets::Rounded(panel, "Field", {0, 130}, {size.x - 200, 140}, platform::Color::White(), 28);
  field->GetComponent<platform::RoundedRect>()->SetOutline(platform::RoundedRect::Outline{style::Felt(), 4});
  platform::Text* fieldText = widgets::Label(field, "Text", "", {-40, 0}, {size.x - 320, 140},
                                             {style::kTitleSize, style::Ink(), true});
  screen->inputField = field->AddComponent<InputField>(fieldText, 24, false);
  screen->inputField->onEndEdit = [screen](const std::string&) { screen->OnEndEdit(); };
  // The field is 960 wide, so its right edge is at 480 from its centre. The clear button sits at
  // 410 and spans 365 to 455, which leaves 25 before the edge.
  platform::Node* clear = widgets::Rounded(field, "Delete", {(size.x - 200) / 2 - 70, 0}, {90, 90},
                                           style::InkSoft().WithAlpha(0.35f), 45);
  widgets::Label(clear, "X", "x", {0, 4}, {90, 90}, {52, platform::Color::White(), true});
  clear->AddComponent<UiButton>([screen] { screen->OnDelete(); });

  screen->hintText = widgets::Label(panel, "Hint", "", {0, -10}, {size.x - 160, 90},
                                    {style::kSmallSize, style::InkSoft(), false, platform::HAlign::Center, true});
  window_texts::Follow(screen->hintText);
  screen->buttonsRT = widgets::Box(panel, "Buttons", {0, -size.y / 2 + 140}, {size.x - 80, 200});
  screen->rowWidth = size.x - 80;
}

}  // namespace ui
