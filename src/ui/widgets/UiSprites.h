#pragma once

#include <string>

#include "platform/scene/Geometry.h"

namespace platform {
class World;
}

namespace ui {

// The vector pictures of the HUD and the windows, drawn by our own code and registered with the
// world's sprites on first use.
class UiSprites {
 public:
  // Button pictures by colour index: 0 blue, 1 gold, 2 green.
  static constexpr int kButtonSkins = 3;
  static std::string ButtonSkin(int color);

  static constexpr const char* kIconPlay = "ui.icon.play";
  static constexpr const char* kIconUndo = "ui.icon.undo";
  static constexpr const char* kIconRedo = "ui.icon.redo";
  static constexpr const char* kIconHint = "ui.icon.hint";
  static constexpr const char* kIconManual = "ui.icon.manual";
  static constexpr const char* kIconAuto = "ui.icon.auto";
  static constexpr const char* kIconCalendar = "ui.icon.calendar";
  static constexpr const char* kIconChevron = "ui.icon.chevron";
  static constexpr const char* kIconClose = "ui.icon.close";
  static constexpr const char* kIconGlobe = "ui.icon.globe";
  static constexpr const char* kIconSettings = "ui.icon.settings";
  static constexpr const char* kIconMenu = "ui.icon.menu";
  static constexpr const char* kCrown = "ui.crown";
  static constexpr const char* kTrophy = "ui.trophy";
  static constexpr const char* kStar = "ui.star";

  // Registers every fixed picture once per world.
  static void Ensure(platform::World& world);
  // The name of a window panel of this size (white body, green header band), registered on first use.
  static std::string Panel(platform::World& world, platform::Vec2 size, float headerHeight);
};

}  // namespace ui
