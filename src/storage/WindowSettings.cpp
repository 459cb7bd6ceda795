/*
 * Loads the list of window template names and answers lookups in it by linear search. Has reports
 * absence quietly, while Template logs and throws.
 */
#include "storage/WindowSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "storage/AssetFiles.h"

namespace storage {
namespace {
constexpr const char* kResource = "WindowsSettings";
constexpr const char* kPath = "settings/WindowsSettings.json";
}  // namespace

bool WindowSettings::Has(const std::string& name) const {
  return std::find(templates.begin(), templates.end(), name) != templates.end();
}

const std::string& WindowSettings::Template(const std::string& name) const {
  const auto it = std::find(templates.begin(), templates.end(), name);
  if (it == templates.end()) {
    platform::Log::Error("[AssetManager] ", "Asset can't found: window " + name);
    throw AssetNotFound(name);
  }
  // The reference points into templates, so changing that vector can leave it dangling.
  return *it;
}

void WindowSettings::init() {
  const auto text = AssetFiles::Read(kPath);
  try {
    // Thrown so that an absent file takes the same log-and-raise path as bad JSON or a missing
    // templates list.
    if (!text) throw std::runtime_error("missing");
    templates = nlohmann::json::parse(*text).at("templates").get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    platform::Log::Error("[AssetManager] ", std::string("Asset can't found: WindowsSettings, ") + e.what());
    throw AssetNotFound(kResource);
  }
}

}  // namespace storage
