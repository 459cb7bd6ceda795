#include "ui/WindowLayout.h"

#include <vector>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace ui {

WindowLayout* WindowLayout::Attach(platform::Node& window, Build build, Keep keep) {
  return window.AddComponent<WindowLayout>(std::move(build), std::move(keep));
}

void WindowLayout::Awake() {
  if (subscription_.Subscribe(GetWorld(), [this](bool vertical) { OnVerticalOrientationChanged(vertical); })) return;
  // A world without a handler never turns: the view is built once.
  Rebuild();
}

void WindowLayout::OnVerticalOrientationChanged(bool vertical) {
  if (builtVertical_ == vertical) return;
  builtVertical_ = vertical;
  Rebuild();
}

void WindowLayout::Rebuild() {
  platform::Node& window = GetNode();
  // A window fills the canvas; the views lay themselves out in the window's size.
  if (const platform::World* world = GetWorld()) window.SetSize(world->CanvasSize());
  std::vector<platform::Node*> old;
  for (const auto& child : window.Children()) old.push_back(child.get());
  if (keep_ && !old.empty()) keep_();
  // Inside a frame the old view is destroyed at its end: until then it neither draws, takes the
  // pointer, nor answers to its names, which the new view takes.
  for (platform::Node* child : old) {
    child->SetActive(false);
    child->SetName({});
    child->Destroy();
  }
  if (build_) build_(window);
}

}  // namespace ui
