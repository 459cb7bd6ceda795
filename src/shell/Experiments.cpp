/*
 * Reads a mapping from remote keys to experiments, fetches each key's number and answers lookups
 * by remote key. Configure fills the key map and the value list, Cache then writes those values to
 * the preferences, and an offline lookup reads them from there without using the map. Keys and
 * experiment names from the mapping are stored in upper case, so lookups ignore case. The summary
 * text is rebuilt at the end of Configure, not on each change.
 */
#include "shell/Experiments.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace shell {
namespace {

constexpr const char* kTag = "RemoteConfig";

std::string Upper(std::string text) {
  // toupper is undefined for negative values other than EOF, so the character is taken as
  // unsigned.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string EscapeForUri(const std::string& text) {
  std::string escaped;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      char hex[4];
      // Room for the percent sign, two digits and the terminator: a space becomes "%20".
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

std::string TextField(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  // A missing field and one that isn't a string both read as empty text, so the caller needs one
  // check.
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Experiments::Experiments() {
  for (char name = 'A'; name <= 'Y'; ++name) values_.emplace_back(std::string(1, name), 0);
  RebuildInfo();
}

std::string Experiments::CacheKey(const std::string& remoteKey) { return "experiment-" + Upper(remoteKey) + "-lastValue"; }

void Experiments::SetValue(const std::string& experiment, int value) {
  auto found = std::find_if(values_.begin(), values_.end(), [&](const auto& pair) { return pair.first == experiment; });
  // A known name keeps its place and a new one goes to the end, which fixes the order of the
  // summary text.
  if (found != values_.end()) found->second = value;
  else values_.emplace_back(experiment, value);
}

bool Experiments::Configure(const std::string& mappingText, const ValueOf& valueOf) {
  // With exceptions turned off, bad text comes back as a discarded value. Empty text ends up there
  // too, but is not logged.
  nlohmann::json mapping = nlohmann::json::parse(mappingText, nullptr, false);
  if (mapping.is_discarded() || !mapping.is_array()) {
    if (!mappingText.empty()) platform::Log::Error(kTag, "experimentMapping is not a JSON array: " + mappingText.substr(0, 80));
    RebuildInfo();
    return false;
  }
  if (mapping.size() > kMaxEntries) {
    platform::Log::Error(kTag, "experimentMapping has " + std::to_string(mapping.size()) + " entries; only the first " +
                                   std::to_string(kMaxEntries) + " are read");
  }
  std::size_t read = 0;
  for (const auto& entry : mapping) {
    // Skipped entries count towards the limit as well, since the counter moves before the entry is
    // looked at.
    if (read++ == kMaxEntries) break;
    if (!entry.is_object()) continue;
    const std::string experiment = TextField(entry, "experiment");
    const std::string key = TextField(entry, "stringname");
    if (key.empty()) continue;
    const RemoteConfigValue value = valueOf(key);
    const auto number = value.AsLong();
    if (experiment.empty() || !number) {
      platform::Log::Warning(kTag, "Active experiment " + experiment + " has no value set for remote config key " + key +
                                       "! " + (value.IsEmpty() ? "no value" : "not a whole number: " + value.AsString()));
      continue;
    }
    // Keeps the low 32 bits, so 4294967297 becomes 1 and -1 stays -1.
    const int experimentValue = static_cast<int>(static_cast<std::uint32_t>(*number));
    // Earlier mappings are not cleared. A repeated key takes the last experiment given, and keys
    // that share an experiment share its last value.
    keys_[Upper(key)] = Upper(experiment);
    SetValue(Upper(experiment), experimentValue);
    platform::Log::Info(kTag, "Set experimentKeys " + Upper(key) + " to " + Upper(experiment) +
                                  " and experimentValues " + Upper(experiment) + " to " +
                                  std::to_string(experimentValue));
  }
  RebuildInfo();
  return true;
}

void Experiments::Cache(platform::IPrefStore& prefs) const {
  for (const auto& [key, mapped] : keys_) {
    const std::string& experiment = mapped;
    auto found = std::find_if(values_.begin(), values_.end(), [&](const auto& pair) { return pair.first == experiment; });
    // Configure sets a value along with each key, so 0 is only a fallback.
    const int value = found != values_.end() ? found->second : 0;
    prefs.SetInt(CacheKey(key), value);
    platform::Log::Info(kTag, "Cached experiment " + key + " with value " + std::to_string(value));
  }
}

int Experiments::GetExperimentValue(const std::string& name, int defaultValue, bool offline,
                                    const platform::IPrefStore* prefs) const {
  if (offline) {
    const std::string key = CacheKey(name);
    // HasKey tells a cached 0 from a key that was never cached.
    return prefs && prefs->HasKey(key) ? prefs->GetInt(key, defaultValue) : defaultValue;
  }
  const auto mapped = keys_.find(Upper(name));
  if (mapped == keys_.end()) {
    std::string available;
    for (const auto& [key, experiment] : keys_) available += (available.empty() ? "" : ", ") + key;
    platform::Log::Error(kTag, "No experimentKey found for " + name + ". Available keys: " + available);
    return defaultValue;
  }
  auto found =
      std::find_if(values_.begin(), values_.end(), [&](const auto& pair) { return pair.first == mapped->second; });
  // The name leads to an experiment and that to its value: with "speed" mapped to "B", the result
  // is B's number.
  return found != values_.end() ? found->second : defaultValue;
}

void Experiments::RebuildInfo() {
  std::string info;
  for (const auto& [name, value] : values_) info += "_" + name + "_" + std::to_string(value);
  configInfo_ = EscapeForUri(info);
}

}  // namespace shell
