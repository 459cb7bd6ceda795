/*
 * Keeps one of the three calendar layouts active and fitted to the screen. The orientation comes
 * from the handler's announcements or, without a usable handler, from the world itself. Both
 * routes end in OnVerticalOrientationChanged, which also records the screen size that Update
 * compares against.
 */
#include "ui/calendar/SmartOrientationCalendar.h"

#include <algorithm>
#include <sstream>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "ui/widgets/Widgets.h"

namespace ui {

using services::orientation::DeviceOrientationHandler;

void SmartOrientationCalendar::Awake() {
  DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // A handler that belongs to another world is ignored, as its orientation need not match this
  // one.
  if (handler && handler->GetWorld() == GetWorld()) {
    subscription_ = handler->SubscribeVertical([this](bool vertical) { OnVerticalOrientationChanged(vertical); });
    // The present orientation is applied at once instead of waiting for the first change.
    OnVerticalOrientationChanged(handler->isVertical);
    return;
  }
  // Without a handler (a world with no shell) the world's own orientation is the answer.
  OnVerticalOrientationChanged(GetWorld()->GetOrientation() == platform::Orientation::Portrait);
}

void SmartOrientationCalendar::Update() {
  const platform::World& world = *GetWorld();
  if (world.ScreenWidth() != screenWidth_ || world.ScreenHeight() != screenHeight_) {
    // A subscriber keeps the orientation last announced; only the size is new. The call stores
    // that size, so the layout is redone once per change.
    OnVerticalOrientationChanged(subscription_ != 0 ? vertical_ : world.GetOrientation() == platform::Orientation::Portrait);
  }
}

void SmartOrientationCalendar::OnDestroy() {
  if (subscription_ == 0 || DeviceOrientationHandler::destroyed()) return;
  if (DeviceOrientationHandler* handler = DeviceOrientationHandler::current()) handler->UnsubscribeVertical(subscription_);
}

void SmartOrientationCalendar::OnVerticalOrientationChanged(bool vertical) {
  const platform::World& world = *GetWorld();
  vertical_ = vertical;
  screenWidth_ = world.ScreenWidth();
  screenHeight_ = world.ScreenHeight();
  platform::Node* shown = portraitLayout;
  if (!vertical) {
    const float longer = static_cast<float>(std::max(world.ScreenWidth(), world.ScreenHeight()));
    // The floor of 1 prevents a division by zero when the window has no height or width.
    const float shorter = static_cast<float>(std::max(1, std::min(world.ScreenWidth(), world.ScreenHeight())));
    const float aspect = longer / shorter;
    std::ostringstream line;
    line << "Calendar aspect = " << aspect;
    platform::Log::Info("[Calendar] ", line.str());
    // 1920 by 1080 gives about 1.78 and the wide layout; 2048 by 1536 gives about 1.33 and the
    // tablet one.
    shown = aspect >= kWideAspect ? landscapeLayout : landscapeLayoutiPad;
  }
  for (platform::Node* layout : {portraitLayout, landscapeLayout, landscapeLayoutiPad}) {
    if (!layout) continue;
    layout->SetActive(layout == shown);
    // The window may have changed its size since the calendar was built.
    if (layout == shown) widgets::FitPanel(*layout, world);
  }
}

}  // namespace ui
