#include "platform/world/SceneManager.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace platform {
namespace {
constexpr const char* kTag = "SceneManager";
}

SceneManager& SceneManager::Create(World& world) {
  Node* node = world.Root().CreateChild("SceneManager");
  node->SetAsFirstSibling();
  return *node->AddComponent<SceneManager>();
}

void SceneManager::Register(const std::string& name, SceneRecipe recipe) { recipes_[name] = std::move(recipe); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto found = recipes_.find(name);
  if (found == recipes_.end()) {
    Log::Error(kTag, "no scene named " + name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>(name, static_cast<int>(found->second.loadSteps.size()));
  loads_.push_back(load);
  Pump();
  return load;
}

bool SceneManager::LoadScene(const std::string& name) {
  auto load = LoadSceneAsync(name);
  if (!load) return false;
  // Earlier loads go first, as they would over frames; one whose activation is held stops it.
  while (!load->IsDone()) {
    const SceneLoad& front = *loads_.front();
    if (front.WaitingForActivation() && !front.allowSceneActivation) {
      Log::Error(kTag, "can't load " + name + " now: " + front.Scene() + " waits for its activation");
      // The new load stays queued and can still finish over later frames.
      return false;
    }
    Advance();
  }
  return true;
}

void SceneManager::Start() {
  started_ = true;
  Pump();
}

void SceneManager::Pump() {
  if (!started_ || pumping_ || loads_.empty()) return;
  pumping_ = true;
  StartRoutine(EndOfEveryFrame());
}

Routine SceneManager::EndOfEveryFrame() {
  while (!loads_.empty()) {
    co_await EndOfFrame();
    try {
      Advance();
    } catch (const std::exception& e) {
      // A scene's own step failed; the loader goes on with the next.
      Log::Error(kTag, std::string("scene load step failed: ") + e.what());
    }
  }
  pumping_ = false;
}

void SceneManager::Advance() {
  if (loads_.empty()) return;
  // This shared copy keeps the load alive once it leaves the queue.
  std::shared_ptr<SceneLoad> load = loads_.front();
  const SceneRecipe& recipe = recipes_.at(load->scene_);
  if (load->stepsDone_ < load->steps_) {
    // Counted first: a step that throws is not run again.
    const auto step = static_cast<std::size_t>(load->stepsDone_++);
    // An empty step does nothing but still takes its turn.
    if (recipe.loadSteps[step]) recipe.loadSteps[step]();
    return;
  }
  if (!load->allowSceneActivation) return;
  // Removed before activation, so a callback that loads a scene doesn't find this load still at
  // the front.
  loads_.pop_front();
  Activate(*load);
}

void SceneManager::Activate(SceneLoad& load) {
  if (!active_.empty()) {
    // Runs while active_ still names the old scene; reloading the active scene unloads it first
    // too.
    if (const SceneRecipe& old = recipes_.at(active_); old.unload) old.unload();
  }
  active_ = load.scene_;
  // Set before the activate callback, which therefore sees the load as done.
  load.done_ = true;
  Log::Info(kTag, "scene " + active_ + " active");
  if (const SceneRecipe& recipe = recipes_.at(active_); recipe.activate) recipe.activate();
}

}  // namespace platform
