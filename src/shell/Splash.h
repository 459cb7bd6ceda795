#pragma once

#include <memory>
#include <string>

#include "platform/world/Behaviour.h"

namespace platform {
class SceneLoad;
class SceneManager;
}  // namespace platform

namespace shell {

// The first scene's object: it loads the preload scene, whose application object takes start-up
// from there, and waits for that load to finish.
class Splash : public platform::Behaviour {
 public:
  explicit Splash(platform::SceneManager& scenes, std::string next = "_preload")
      : scenes_(scenes), next_(std::move(next)) {}

  void Start() override;
  bool Done() const;

 private:
  platform::SceneManager& scenes_;
  std::string next_;
  std::shared_ptr<platform::SceneLoad> load_;
};

}  // namespace shell
