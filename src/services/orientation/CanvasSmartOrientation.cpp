/*
 * Switches one canvas between its portrait and landscape form. A vertical flag from the
 * subscription enters ChangeCanvasMatching, which picks the scaler weight and passes on to
 * ChangeLayout; that toggles the listed objects and then calls the hook for derived kinds. Refresh
 * repeats only the layout part.
 */
#include "services/orientation/CanvasSmartOrientation.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/orientation/DeviceOrientationHandler.h"

namespace services::orientation {

void CanvasSmartOrientation::Start() {
  // The listener holds a raw this, which is why OnDestroy resets the subscription.
  subscription_.Subscribe(GetWorld(), [this](bool vert) { ChangeCanvasMatching(vert); });
}

void CanvasSmartOrientation::OnDestroy() { subscription_.Reset(); }

bool CanvasSmartOrientation::HandlerVertical() const {
  const DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // The current handler is global and may belong to another world, whose flag must not count here.
  return handler != nullptr && handler->GetWorld() == GetWorld() && handler->isVertical;
}

void CanvasSmartOrientation::ChangeCanvasMatching(bool vert) {
  if (vert) {
    matchWidthOrHeight = 0.0f;
  } else if (landscapeMatching == LandscapeMatchingMode::WIDTH) {
    matchWidthOrHeight = 0.0f;
  } else if (landscapeMatching == LandscapeMatchingMode::HEIGHT) {
    matchWidthOrHeight = 1.0f;
  } else {
    // Reached only when vert is false, yet the handler's own flag decides: 1 in landscape or
    // without a handler of this world.
    matchWidthOrHeight = HandlerVertical() ? 0.0f : 1.0f;
  }
  ChangeLayout(vert);
}

void CanvasSmartOrientation::UpdateObjects(bool isPort) {
  for (platform::Node* node : portraitOnlyObjects) {
    // Null entries are skipped; a node in both lists ends with the landscape setting.
    if (node) node->SetActive(isPort);
  }
  for (platform::Node* node : landscapeOnlyObjects) {
    if (node) node->SetActive(!isPort);
  }
}

// Leaves matchWidthOrHeight as it was.
void CanvasSmartOrientation::Refresh() { ChangeLayout(HandlerVertical()); }

void CanvasSmartOrientation::ChangeLayout(bool vert) {
  UpdateObjects(vert);
  OnDeviceOrientationChanged(vert);
}

float CanvasSmartOrientation::aspectRatio() const {
  const int w = width();
  const int h = height();
  const int longer = std::max(w, h);
  // 1920x1080 gives 0.5625 either way round; without a world both sides are 0 and the result is 1.
  return longer > 0 ? static_cast<float>(std::min(w, h)) / static_cast<float>(longer) : 1.0f;
}

int CanvasSmartOrientation::width() const { return GetWorld() ? GetWorld()->ScreenWidth() : 0; }
int CanvasSmartOrientation::height() const { return GetWorld() ? GetWorld()->ScreenHeight() : 0; }

}  // namespace services::orientation
