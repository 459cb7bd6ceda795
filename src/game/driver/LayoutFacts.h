#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace game {

class GameApp;

// What a screen must hold to be usable, read from the scene as it stands: every control and
// every text inside the window, no two controls on top of each other (a control inside another
// is meant to be there), and no text too small to read.
class LayoutFacts {
 public:
  // Text smaller than this many screen pixels is not readable on a desktop screen.
  static constexpr float kMinTextPixels = 14.0f;

  // The faults of what the player can reach now: the loading screen while it is up, else the top
  // window when one is open, else the HUD.
  // Empty when the screen is sound.
  static std::vector<std::string> Check(const GameApp& app);
  // The faults of the layers under these roots, against the world's window.
  static std::vector<std::string> CheckLayers(const platform::World& world,
                                              const std::vector<const platform::Node*>& roots);
  // The roots of what the player can reach now (see Check).
  static std::vector<const platform::Node*> ReachableLayers(const GameApp& app);
  // A node's path from the world's root, for the reports.
  static std::string PathOf(const platform::Node& node);

  // The measures the checks use, for checks of their own: the window in canvas units, a rect
  // inside another and two rects on each other (edges that meet are neither out nor over).
  static platform::Rect Window(const platform::World& world);
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer);
  static bool Overlap(const platform::Rect& a, const platform::Rect& b);
  // The controls shown under these roots: nodes that take the pointer, less the layers over the
  // whole window and the cards.
  static std::vector<const platform::Node*> Controls(const platform::World& world,
                                                     const std::vector<const platform::Node*>& roots);
  // The nodes shown under these roots that draw something (texts too), less the layers over the
  // whole window and the cards.
  static std::vector<const platform::Node*> Drawn(const platform::World& world,
                                                  const std::vector<const platform::Node*>& roots);

  // A text as it was drawn: its node and the rect its lines cover, in canvas units.
  struct DrawnText {
    const platform::Node* node = nullptr;
    platform::Rect lines;
  };
  // The texts of this layer whose lines run into something else the layer draws or takes taps
  // on: a control, a picture, a panel, another text. What holds the lines whole is what the
  // text is written on; what was drawn before the last plate holding them is hidden under that
  // plate (a badge on a picture's corner); a text drawn twice in one place is a caption with its
  // shadow. Texts of other layers are left out.
  static std::vector<std::string> TextCollisions(const platform::World& world, const platform::Node& layer,
                                                 const std::vector<DrawnText>& texts);
};

}  // namespace game
