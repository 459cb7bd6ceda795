#pragma once

#include <optional>
#include <string>

#include "platform/scene/Geometry.h"
#include "platform/world/Behaviour.h"

namespace platform {
class Image;
class Node;
class Text;
class World;
}  // namespace platform

namespace shell {

// The start-up screen: a tip, the version, a progress bar and a turning image. The image turns
// by -50 degrees a second while the screen is enabled.
class LoadingScreen : public platform::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = -50.0f;
  static constexpr const char* kSpinnerSprite = "LoadingSpinner";

  // Builds the screen's nodes under `parent`, sized to the world's canvas.
  static LoadingScreen& Build(platform::Node& parent, platform::World& world);

  void ShowTip(const std::string& tip);
  void ShowVersion(const std::string& version);
  // Empty until the main scene's load has begun: the bar stays empty and the text reads
  // "Loading ..." from then on.
  void SetProgress(std::optional<float> share);

  const std::string& Tip() const;
  float FilledWidth() const;
  float Rotation() const;

  void Update() override;

 private:
  void LayOut(platform::Vec2 canvas);

  platform::Vec2 canvas_;
  float share_ = 0.0f;
  platform::Text* tip_ = nullptr;
  platform::Text* version_ = nullptr;
  platform::Text* loading_ = nullptr;
  platform::Node* bar_ = nullptr;
  platform::Node* fill_ = nullptr;
  platform::Image* spinner_ = nullptr;
};

}  // namespace shell
