#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/world/StageFit.h"

namespace game {

class GameApp;
class GameDriver;

// Every screen a player can bring up over a game in play, each listed once with the way to it,
// so the renders, the layout checks and the checks of every language walk one list. A screen
// opens over a still table with no window open; Dismiss brings the table back.
class WindowGallery {
 public:
  struct Entry {
    // Short and file-name safe ("Table", "Calendar", ...).
    std::string name;
    // The window template on top once it is open; empty for the table and the HUD's own panels.
    std::string topWindow;
    // Brings the screen up; false when the way to it is not there.
    std::function<bool(GameApp&, GameDriver&)> open;
  };

  // The window sizes the game is checked at: landscape desktop shapes and a portrait one.
  struct Shape {
    std::string name;
    int width = 0;
    int height = 0;
    // The part of the window the game's screen fills (the window adds bars where the canvas
    // would not show whole): the screen a headless world of this shape is given.
    platform::StageRect Stage() const;
  };

  static const std::vector<Entry>& Entries();
  static const std::vector<Shape>& Shapes();
  // Closes every window and the HUD's menus, and lets the table come to rest.
  static void Dismiss(GameApp& app, GameDriver& driver);
};

}  // namespace game
