#pragma once

#include <string>

namespace platform {

// One scene load in progress, as the loader reports it: its steps run one per frame, then it
// waits at 0.9 until activation is allowed, and is done (1.0) once the scene is active.
class SceneLoad {
 public:
  SceneLoad(std::string scene, int steps) : scene_(std::move(scene)), steps_(steps) {}

  const std::string& Scene() const { return scene_; }
  float Progress() const;
  bool IsDone() const { return done_; }
  bool WaitingForActivation() const { return stepsDone_ >= steps_ && !done_; }

  // While false, the loaded scene waits; true lets it become active on the loader's next frame.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string scene_;
  int steps_ = 0;
  int stepsDone_ = 0;
  bool done_ = false;
};

}  // namespace platform
