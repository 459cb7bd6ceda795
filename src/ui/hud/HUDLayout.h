#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform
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
  // Spaces the bottom panel's shown buttons evenly along it (a row in portrait, a column in
  // landscape), so the auto-complete button takes a place of its own when it shows.
  static void ArrangeBottomPanel(platform::Node& panel, bool portrait);
  // Moves the menus, the small catcher and the notices to the orientation's places.
  static void PlaceMenus(HUDController& hud, bool portrait);
};

}  // namespace ui
