#include "app/game/BackdropOrder.h"

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace app {

void BackdropOrder::Update() {
  if (!GetWorld()) return;
  platform::Node& root = GetWorld()->Root();
  platform::Node* background = root.FindChild(kBackgroundName);
  if (!background) {
    background = root.Find(kBackgroundPath);
    if (!background) return;
    background->SetParent(&root, true);
  }
  // Anything that puts itself first later (the HUD does on its first frame) goes back above it.
  if (root.Children().front().get() != background) background->SetAsFirstSibling();
}

}  // namespace app
