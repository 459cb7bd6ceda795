/*
 * Computes the insets for the safe area, the cutouts and the banner once in Start, and applies
 * them to the node on each Update. Start works from the longer and shorter screen sides, so its
 * values don't depend on which way the screen is turned; Update picks the edges they go to.
 */
#include "services/orientation/AdjustRectTransformForSafeArea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace services::orientation {

void AdjustRectTransformForSafeArea::Start() {
  const platform::World* world = GetWorld();
  if (world == nullptr) return;
  const int w = world->ScreenWidth();
  const int h = world->ScreenHeight();
  const platform::ScreenRect area = safeArea ? safeArea() : platform::ScreenRect{0, 0, w, h};
  // A 2400x1080 screen with a 2300x1080 safe area gives 100, used for both components.
  const float inset = static_cast<float>(std::max(w, h) - std::max(area.width, area.height));
  // At least 1; a screen with a zero side counts as square.
  const float q = std::min(w, h) > 0 ? static_cast<float>(std::max(w, h)) / static_cast<float>(std::min(w, h)) : 1.0f;
  platform::Log::Info("SafeArea", "Width : " + std::to_string(w) + " - Height: " + std::to_string(h));
  platform::Vec2 safe{inset, inset};
  // Starting again from the origin values keeps a second Start from adding the class offsets
  // twice.
  offSetMax = originOffSetMax;
  offSetMin = originOffSetMin;
  // With ratioTablet at 1.5, 2048x1536 (1.33) is a tablet, 2400x1080 (2.22) is longer than 2,
  // 2160x1080 is exactly 2, and 1920x1080 (1.78) falls to the last branch.
  if (q <= ratioTablet) {
    bannerHeight = bannerHeightTable;
    safe = safe + addScreenRatioTablet;
    offSetMax = offSetMax + addOffSetMaxTablet;
    offSetMin = offSetMin + addOffSetMinTablet;
  } else if (q > 2.0f) {
    bannerHeight = bannerHeightLarge2;
    safe = safe + addScreenLarge2;
    offSetMax = offSetMax + addOffSetMaxLarge2;
    offSetMin = offSetMin + addOffSetMinLarge2;
  } else if (q == 2.0f) {
    bannerHeight = bannerHeightLarge2;
    safe = safe + addScreenEqual2;
    offSetMax = offSetMax + addOffSetMaxEqual2;
    offSetMin = offSetMin + addOffSetMinEqual2;
  } else {
    bannerHeight = bannerHeightMobile;
    safe = safe + platform::Vec2{q * addScreenNormal.x, q * addScreenNormal.y};
  }
  for (const platform::ScreenRect& cutout : cutouts) {
    // A 100x30 cutout adds 30 to both components.
    const float side = static_cast<float>(std::min(cutout.width, cutout.height));
    safe = safe + platform::Vec2{side, side};
  }
  widthScreenSafe = safe.x;
  heightScreenSafe = safe.y;
}

void AdjustRectTransformForSafeArea::Update() {
  const platform::World* world = GetWorld();
  // ratio is a divisor below, so zero or less leaves the panel as it is.
  if (world == nullptr || ratio <= 0.0f) return;
  if (world->ScreenWidth() > world->ScreenHeight()) {
    // Landscape insets the left and right edges, portrait the bottom and top. Maximum offsets are
    // negative to pull inward, and the banner height raises the bottom edge in both.
    SetOffsets({heightScreenSafe / ratio, offSetMin.y + bannerHeight}, {-widthScreenSafe / ratio, offSetMax.y});
  } else {
    SetOffsets({offSetMin.x, heightScreenSafe / ratio + bannerHeight}, {offSetMax.x, -widthScreenSafe / ratio});
  }
}

void AdjustRectTransformForSafeArea::SetOffsets(platform::Vec2 min, platform::Vec2 max) {
  offsetMin_ = min;
  offsetMax_ = max;
  // Stretched over the parent: each edge stands off the parent's by its offset.
  platform::Node& node = GetNode();
  const platform::Node* parent = node.Parent();
  if (parent == nullptr) return;
  const platform::Vec2 size = parent->Size();
  // A parent width of 1000 with offsets 50 and -30 gives a width of 920 and a centre shifted by
  // 10. Offsets larger than the parent stop at size 0.
  node.SetSize({std::max(0.0f, size.x - min.x + max.x), std::max(0.0f, size.y - min.y + max.y)});
  node.SetLocalPosition((min.x + max.x) / 2, (min.y + max.y) / 2);
}

}  // namespace services::orientation
