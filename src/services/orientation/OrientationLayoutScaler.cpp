/*
 * Turns the screen's proportions into one position and one size, once; later screen changes are
 * not followed.
 */
#include "services/orientation/OrientationLayoutScaler.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace services::orientation {

void OrientationLayoutScaler::Start() {
  const platform::World* world = GetWorld();
  if (world == nullptr) return;
  const int longer = std::max(world->ScreenWidth(), world->ScreenHeight());
  const int shorter = std::min(world->ScreenWidth(), world->ScreenHeight());
  if (longer <= 0 || shorter <= 0) return;
  // Both sides are above zero here, so r is at most 1: 1080 by 1920 gives 0.5625, and a height of
  // 900 becomes a width of 1600.
  const float r = static_cast<float>(shorter) / static_cast<float>(longer);
  if (port) port->SetLocalPosition(0.0f, 0.5f * port->Size().x / r);
  if (land) land->SetSize({land->Size().y / r, land->Size().y});
}

}  // namespace services::orientation
