#pragma once

namespace platform {
class World;
}
namespace storage {
class GameSettings;
}

namespace ui {

class HUDController;

// Builds the HUD: the portrait and landscape layouts (top bar with moves, time and score, the
// frames of the free cells and foundations, the sliding bottom panel) and the overlay above the
// table (play menu, numbered-deal window, input catchers, notices).
class HUDLayout {
 public:
  static HUDController& Build(platform::World& world, storage::GameSettings& settings);
  // Moves the menus, the small catcher and the notices to the orientation's places.
  static void PlaceMenus(HUDController& hud, bool portrait);
};

}  // namespace ui
