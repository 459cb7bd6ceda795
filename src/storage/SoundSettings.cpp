/*
 * Loads the clip settings and turns their recipes into playable clips. init reads the file, Parse
 * builds a complete new object from the text, and only then is it assigned over this one and its
 * recipes rendered into the shared library. The helpers signal bad input by throwing, and Parse
 * turns such an exception into one logged AssetNotFound.
 */
#include "storage/SoundSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "storage/AssetFiles.h"

namespace storage {
namespace {

constexpr const char* kResource = "SoundSettings";
constexpr const char* kPath = "settings/SoundSettings.json";

using Json = nlohmann::json;

Wave WaveFromName(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "noise") return Wave::Noise;
  // Parse catches this, so one misspelt wave rejects the whole settings text.
  throw std::invalid_argument("unknown wave " + name);
}

ClipVoice ParseVoice(const Json& j) {
  ClipVoice v;
  v.wave = WaveFromName(j.value("wave", std::string("sine")));
  // The fallback is the voice's own initial value, so an omitted number keeps the ClipVoice
  // default.
  v.start = j.value("start", v.start);
  v.length = j.value("length", v.length);
  v.frequency = j.value("frequency", v.frequency);
  v.endFrequency = j.value("endFrequency", v.endFrequency);
  v.attack = j.value("attack", v.attack);
  v.decay = j.value("decay", v.decay);
  v.gain = j.value("gain", v.gain);
  v.harmonics = j.value("harmonics", v.harmonics);
  return v;
}

ClipRecipe ParseRecipe(const Json& j) {
  ClipRecipe r;
  r.gain = j.value("gain", r.gain);
  // at() throws when voices is absent, so the list is mandatory, unlike gain.
  for (const auto& v : j.at("voices")) r.voices.push_back(ParseVoice(v));
  return r;
}

}  // namespace

SoundSettings SoundSettings::Parse(const std::string& text) {
  try {
    const Json j = Json::parse(text);
    SoundSettings s;
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {"shift", &s.shift}, {"foley", &s.foley}, {"creack", &s.creack}, {"up", &s.up},
        {"down", &s.down},   {"error", &s.error}, {"win", &s.win},       {"claps", &s.claps}};
    for (const auto& [name, list] : lists) *list = j.value(name, std::vector<std::string>{});
    const std::pair<const char*, std::string*> singles[] = {
        {"buttonClick", &s.buttonClick}, {"missCard", &s.missCard}, {"validCard", &s.validCard},
        {"cardTableA", &s.cardTableA},   {"startNew", &s.startNew}, {"touchCard", &s.touchCard},
        {"undoCard", &s.undoCard},       {"hintCard", &s.hintCard}, {"dealCard", &s.dealCard}};
    // A missing role becomes an empty name, which Sound::Play ignores.
    for (const auto& [name, clip] : singles) *clip = j.value(name, std::string{});
    for (const auto& [name, recipe] : j.at("clips").items()) s.recipes[name] = ParseRecipe(recipe);
    return s;
  } catch (const std::exception& e) {
    platform::Log::Error("[AssetManager] ", std::string("SoundSettings unreadable: ") + e.what());
    throw AssetNotFound(kResource);
  }
}

void SoundSettings::RenderClips(ClipLibrary& library) const {
  // The map is walked in name order, so seeds repeat from run to run: clips a and b get 1 and 2,
  // and a new name between them moves b to 3.
  unsigned seed = 1;
  for (const auto& [name, recipe] : recipes) library.Register(name, Synthesize(recipe, seed++));
}

void SoundSettings::init() {
  auto text = AssetFiles::Read(kPath);
  if (!text) {
    platform::Log::Error("[AssetManager] ", "Asset can't found: SoundSettings");
    throw AssetNotFound(kResource);
  }
  *this = Parse(*text);
  RenderClips(ClipLibrary::Shared());
}

}  // namespace storage
