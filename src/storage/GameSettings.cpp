/*
 * Lays the values of the packaged JSON over the ones the model is built with. init reads the
 * resource and hands its text to LoadResource, which picks fields by name; a failure at either
 * stage is logged and play goes on with the built-in values.
 */
#include "storage/GameSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "storage/AssetFiles.h"

namespace storage {
namespace {

constexpr const char* kTag = "[AssetManager] ";
constexpr const char* kResourcePath = "settings/GameSettings.json";

using Json = nlohmann::json;

// The assignment happens only after a successful conversion, so an absent field or one of the
// wrong type keeps its earlier value and the other fields still load.
template <typename T>
void Take(const Json& root, const char* name, T& out) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  try {
    out = it->get<T>();
  } catch (const Json::exception&) {
    platform::Log::Warning(kTag, std::string("GameSettings: ignored field of the wrong type: ") + name);
  }
}

// The JSON field holds a path, and the text comes from that file. A missing file leaves the name
// set and the text empty.
void TakeText(const Json& root, const char* name, TextAsset& out) {
  std::string path;
  Take(root, name, path);
  if (path.empty()) return;
  out.name = path;
  if (auto text = AssetFiles::Read(path)) {
    out.text = std::move(*text);
  } else {
    out.text.clear();
    platform::Log::Warning(kTag, "GameSettings: text asset missing: " + path);
  }
}

}  // namespace

void GameSettings::init() {
  auto text = AssetFiles::Read(kResourcePath);
  if (!text) {
    platform::Log::Warning(kTag, "GameSettings resource missing; built-in values used");
  } else if (!LoadResource(*text)) {
    platform::Log::Warning(kTag, "GameSettings resource unreadable; built-in values used");
  }
}

bool GameSettings::LoadResource(const std::string& json) {
  // With exceptions off, a syntax error yields a discarded value, which is not an object, so the
  // one check below covers both cases.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return false;
  Take(root, "calendarRankLevelUp", calendarRankLevelUp);
  Take(root, "danceTotalCounter", danceTotalCounter);
  Take(root, "overflowRecordLimit", overflowRecordLimit);
  Take(root, "url", url);
  TakeText(root, "textAssetOneCard", textAssetOneCard);
  TakeText(root, "textAssetThreeCards", textAssetThreeCards);
  Take(root, "visualCardBacksSet", visualCardBacksSet);
  Take(root, "randomDeal", randomDeal);
  Take(root, "calendarIsOneCardSet", calendarIsOneCardSet);
  Take(root, "isSocial", isSocial);
  Take(root, "isNumberedGame", isNumberedGame);
  return true;
}

}  // namespace storage
