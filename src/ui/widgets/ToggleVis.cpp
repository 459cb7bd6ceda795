/*
 * Keeps one on/off flag and shows it by activating one of two nodes. A tap reaches Flip through
 * the button's onClick, which changes the flag, redraws and then reports; Init stops after the
 * redraw. Both Awake and Make can wire the button to the switch.
 */
#include "ui/widgets/ToggleVis.h"

#include <string>

#include "platform/scene/Node.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiStyle.h"
#include "ui/widgets/Widgets.h"

namespace ui {

void ToggleVis::Awake() {
  toggle = GetNode().GetComponent<UiButton>();
  if (toggle) toggle->onClick = [this] { Flip(); };
  ShowState();
}

void ToggleVis::OnDestroy() {
  // The click action captures a pointer to this switch and must not outlive it.
  if (toggle) toggle->onClick = nullptr;
}

void ToggleVis::Init(bool isOn) {
  isOn_ = isOn;
  ShowState();
}

void ToggleVis::Flip() {
  isOn_ = !isOn_;
  ShowState();
  if (onValueChanged) onValueChanged(isOn_);
}

void ToggleVis::ShowState() {
  if (onObject) onObject->SetActive(isOn_);
  if (offObject) offObject->SetActive(!isOn_);
}

ToggleVis* ToggleVis::Make(platform::Node* parent, const std::string& name, float x, float y) {
  // The knob's centre lies (170 - 90) / 2 = 40 units from the middle, and its 74 units leave 8 to
  // the track's edge.
  constexpr float kWidth = 170, kHeight = 90, kKnob = 74;
  platform::Node* root = widgets::Box(parent, name, {x, y}, {kWidth, kHeight});
  platform::Node* on = widgets::Rounded(root, "On", {0, 0}, {kWidth, kHeight}, platform::Color::FromHex(0x2C9C4B),
                                        kHeight / 2);
  widgets::Rounded(on, "Knob", {(kWidth - kHeight) / 2, 0}, {kKnob, kKnob}, platform::Color::White(), kKnob / 2);
  platform::Node* off = widgets::Rounded(root, "Off", {0, 0}, {kWidth, kHeight}, style::InkSoft(), kHeight / 2);
  widgets::Rounded(off, "Knob", {-(kWidth - kHeight) / 2, 0}, {kKnob, kKnob}, platform::Color::White(), kKnob / 2);
  // Taps must land on the root, which carries the button.
  for (platform::Node* look : {on, off}) look->SetTouchable(false);
  auto* button = root->AddComponent<UiButton>();
  // The handlers play their own on/off sounds.
  button->sound.buttonSoundType = storage::ButtonSoundType::None;
  auto* toggle = root->AddComponent<ToggleVis>();
  toggle->onObject = on;
  toggle->offObject = off;
  toggle->toggle = button;
  button->onClick = [toggle] { toggle->Flip(); };
  // A new switch starts off, so this leaves just the Off look active.
  toggle->ShowState();
  return toggle;
}

}  // namespace ui
