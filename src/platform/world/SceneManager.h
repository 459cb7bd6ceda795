#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/world/Behaviour.h"
#include "platform/world/SceneLoad.h"

namespace platform {

class World;

// What makes a scene: the steps that load it (run one per frame), what it does when it becomes
// the active scene, and what it takes down when another scene replaces it.
struct SceneRecipe {
  std::vector<std::function<void()>> loadSteps;
  std::function<void()> activate;
  std::function<void()> unload;
};

// Scenes by name, loaded in the background of the frame loop with their activation held until
// the caller releases it. Loads run one after the other in the order they were asked for. The
// loader lives on a node of its own, outside every scene, so it survives every scene change.
class SceneManager : public Behaviour {
 public:
  // Adds the loader to a new node "SceneManager" at the front of the world's root.
  static SceneManager& Create(World& world);

  void Register(const std::string& name, SceneRecipe recipe);
  bool Has(const std::string& name) const { return recipes_.count(name) > 0; }

  // nullptr (logged) for a scene nobody registered.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  // Loads and activates at once, without waiting for frames.
  bool LoadScene(const std::string& name);

  // Empty until the first scene is active.
  const std::string& ActiveScene() const { return active_; }

  // Starts the loader's pass at the end of every frame while loads wait, so a load asked for
  // during a frame takes its first step in that same frame (and a loader with nothing to load
  // keeps no frame loop awake).
  void Start() override;
  // Runs the next step of the first load, or activates it when it is loaded and allowed.
  void Advance();

 private:
  platform::Routine EndOfEveryFrame();
  void Pump();
  void Activate(SceneLoad& load);

  std::map<std::string, SceneRecipe> recipes_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;
  std::string active_;
  bool started_ = false;
  bool pumping_ = false;  // the end-of-frame pass runs
};

}  // namespace platform
