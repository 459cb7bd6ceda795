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
  // Puts the slot frames and the foundation marks over the table's slots: right-handed play has
  // the foundations on the left, left-handed play mirrors them with the free cells. The free
  // cells' frame holds the `freeCells` slots the table shows.
  static void PlaceSlotFrames(HUDController& hud, bool leftHanded, int freeCells);
  // Holds the landscape top bar and button strip to the edges of a canvas larger than the
  // reference one: wider (a 21:9 window) or taller (16:10, 4:3), where they would otherwise stop
  // short of them.
  static void FitLandscapeCanvas(HUDController& hud);
  // Lays the numbered-deal window out for the orientation: stacked in portrait, side by side in
  // landscape.
  static void ArrangeNumberedDeal(HUDController& hud, bool portrait);
  // Moves the menus, the small catcher and the notices to the orientation's places.
  static void PlaceMenus(HUDController& hud, bool portrait);
  // The solution's playback buttons: a row in portrait, a column in landscape.
  static void ArrangeSolutionBar(platform::Node& bar, bool portrait);
};

}  // namespace ui
