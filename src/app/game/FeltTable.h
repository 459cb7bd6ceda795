#pragma once

namespace platform {
class Node;
class World;
}  // namespace platform

namespace app {

// The empty card table: a felt-green background that fills the window, under everything else.
// It shows on its own until the game's table is built over it.
class FeltTable {
 public:
  static constexpr const char* kSprite = "table-felt";

  // Registers the felt sprite and adds the background as the root's first child.
  static platform::Node& Build(platform::World& world);
};

}  // namespace app
