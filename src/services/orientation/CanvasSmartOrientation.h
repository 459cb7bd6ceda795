#pragma once

#include <vector>

#include "platform/world/Behaviour.h"
#include "services/orientation/VerticalSubscription.h"

namespace platform {
class Node;
}

namespace services::orientation {

enum class LandscapeMatchingMode { WIDTH = 0, HEIGHT = 1, AS_PORTRAIT = 3 };

// Adapts one canvas to the orientation: on each change of the vertical flag it sets the matching
// weight of the canvas's scaler, shows the objects of the orientation and hides the others, and
// lets its kind do the rest. Without a handler in its world it keeps what it was built with.
class CanvasSmartOrientation : public platform::Behaviour {
 public:
  std::vector<platform::Node*> portraitOnlyObjects;
  std::vector<platform::Node*> landscapeOnlyObjects;
  LandscapeMatchingMode landscapeMatching = LandscapeMatchingMode::AS_PORTRAIT;
  // The scaler's width/height matching weight: 0 matches the width, 1 the height. The world's
  // canvas matches the width in portrait and the height in landscape, the AS_PORTRAIT weights.
  float matchWidthOrHeight = 0.0f;

  void Start() override;
  void OnDestroy() override;

  virtual void ChangeCanvasMatching(bool vert);
  virtual void UpdateObjects(bool isPort);
  virtual void OnDeviceOrientationChanged(bool /*vert*/) {}
  // Objects and kind again, for the handler's current flag.
  virtual void Refresh();
  void ChangeLayout(bool vert);

  // Shorter screen side over the longer one; the screen's size in pixels.
  float aspectRatio() const;
  int width() const;
  int height() const;

 protected:
  // The handler's vertical flag; false before any handler has applied an orientation.
  bool HandlerVertical() const;

 private:
  VerticalSubscription subscription_;
};

}  // namespace services::orientation
