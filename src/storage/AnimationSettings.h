#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"
#include "platform/scene/Geometry.h"

namespace storage {

// The win celebration's tracks by name: closed polygons in fractions of the dance area, x to the
// right and y up from its bottom-left corner. One shared instance, loaded from the
// "AnimationSettings" resource on first use.
class AnimationSettings : public platform::AbstractSingleton<AnimationSettings> {
 public:
  using Track = std::vector<platform::Vec2>;

  // nullptr for a name the resource doesn't have.
  const Track* Find(const std::string& name) const;
  const std::map<std::string, Track>& Tracks() const { return tracks_; }

  // A missing or unreadable resource is logged and leaves no tracks, so no figure can be danced.
  static AnimationSettings& instance() { return Instance(); }
  // Nothing when the text is not a record of tracks.
  static std::unique_ptr<AnimationSettings> Parse(const std::string& json);

 private:
  std::map<std::string, Track> tracks_;
  void init() override;
};

}  // namespace storage
