/*
 * Loads named tracks of points from a JSON resource and looks them up by name. init reads the file
 * and hands the text to Parse, which builds a separate object, so the shared one changes only
 * after a complete parse.
 */
#include "storage/AnimationSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "storage/AssetFiles.h"

namespace storage {
namespace {
constexpr const char* kPath = "animation/AnimationSettings.json";
}

const AnimationSettings::Track* AnimationSettings::Find(const std::string& name) const {
  const auto it = tracks_.find(name);
  return it == tracks_.end() ? nullptr : &it->second;
}

std::unique_ptr<AnimationSettings> AnimationSettings::Parse(const std::string& text) {
  try {
    const auto j = nlohmann::json::parse(text);
    auto settings = std::make_unique<AnimationSettings>();
    for (const auto& [name, points] : j.at("tracks").items()) {
      Track track;
      // Each point is an [x, y] array. at() throws on a shorter one, and a single bad point
      // rejects the whole resource.
      for (const auto& p : points) track.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
      settings->tracks_[name] = std::move(track);
    }
    return settings;
  } catch (const std::exception& e) {
    platform::Log::Error("[AssetManager] ", std::string("AnimationSettings unreadable: ") + e.what());
    return nullptr;
  }
}

void AnimationSettings::init() {
  std::unique_ptr<AnimationSettings> loaded;
  if (auto text = AssetFiles::Read(kPath)) loaded = Parse(*text);
  if (loaded) {
    *this = std::move(*loaded);
  } else {
    // Reached for a missing file and also after Parse has logged its own error.
    platform::Log::Error("[AssetManager] ", "AnimationSettings missing; the celebration has no figures");
  }
}

}  // namespace storage
