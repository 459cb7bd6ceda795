#pragma once

#include <string>

#include "platform/world/Behaviour.h"

namespace platform {

// The persistence marker: when its object starts, the object moves to the world's root, outside
// every scene, so scene changes leave it alone. With destroyDuplicates the object must carry the
// tag uniqueTagForThisDDOL, and a second object with that tag destroys itself, so a scene that
// is loaded again does not bring a second copy.
class DDOL : public Behaviour {
 public:
  bool destroyDuplicates = true;
  std::string uniqueTagForThisDDOL;

  void Start() override;
};

}  // namespace platform
