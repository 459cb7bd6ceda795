#pragma once

#include "platform/scene/Lifetime.h"

namespace platform {

class Node;
class World;
class Drawable;
class Behaviour;
class IPointerHandler;

// Something attached to a node: a drawable, a behaviour, a handler. The node owns it and
// destroys it with itself.
class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  // The world the node lives in, or nullptr while the node is not under a world's root.
  World* GetWorld() const;

  // Cheap type queries for the frame walks (no dynamic_cast per node and frame).
  virtual Drawable* AsDrawable() { return nullptr; }
  virtual Behaviour* AsBehaviour() { return nullptr; }

 private:
  friend class Node;
  Node* node_ = nullptr;
};

}  // namespace platform
