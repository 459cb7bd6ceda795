/*
 * Copies the remote configuration out of the service into the game's own fields, once per run.
 * CheckAndSetConfigVariables is the way in and fixes the order: plain values, experiments, the
 * onValuesCopied callback, then the event table. The list, pop-up and table readers work on text
 * already copied into values, so they must come after RemoteKeys::CopyAll.
 */
#include "shell/RemoteConfigState.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/Log.h"
#include "shell/IRemoteConfigService.h"
#include "shell/RemoteKeys.h"

namespace shell {
namespace {

constexpr const char* kTag = "RemoteConfig";
using V = RemoteValues;

// " AbC " becomes "abc", and a text of blanks alone becomes empty. The lambda takes unsigned char
// because tolower is undefined for negative values.
std::string TrimmedLower(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  std::string word = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word;
}

}  // namespace

bool RemoteConfigState::CheckAndSetConfigVariables(const IRemoteConfigService& service, bool offline,
                                                   platform::IPrefStore* prefs) {
  // An offline call does not set copied_, so a later online one can still copy.
  if (copied_ || offline) return false;
  copied_ = true;
  SetConfigVariables(service);
  // The experiments are cached only when Configure returns true and a preference store was given.
  if (experiments.Configure(service.GetValue("experimentMapping").AsString(),
                            [&service](const std::string& key) { return service.GetValue(key); }) &&
      prefs) {
    experiments.Cache(*prefs);
  }
  // Runs before the event table is read, so a handler must not expect the new EventSendProbability
  // yet.
  if (onValuesCopied) onValuesCopied();
  ReadEventSendProbability();
  return true;
}

void RemoteConfigState::SetConfigVariables(const IRemoteConfigService& service) {
  RemoteKeys::CopyAll(service, values);
  AddExcludedDevices();
  ReadRemotePopup();
  ReadGameKeys(service);
}

// The game's own keys, after the shared ones; the first six overwrite the same fields again.
void RemoteConfigState::ReadGameKeys(const IRemoteConfigService& service) {
  RemoteKeys::Copy(service, "timeBetweenInterstitials", &V::TimeBetweenInterstitials, values);
  RemoteKeys::Copy(service, "showAtt", &V::showAtt, values);
  RemoteKeys::Copy(service, "forceUpdateVersion", &V::forceUpdateVersion, values);
  RemoteKeys::Copy(service, "showLunchNotifs", &V::showLunchNotifs, values);
  RemoteKeys::Copy(service, "showNightNotifs", &V::showNightNotifs, values);
  RemoteKeys::Copy(service, "showEveningNotifs", &V::showEveningNotifs, values);
  // No registered default: without a server value the scene's count stays.
  RemoteKeys::Copy(service, "ShowRateDialog", &V::ShowRateDialog, values);
  RemoteKeys::Copy(service, "CheckRatingVersion", &V::CheckRatingVersion, values);
  const RemoteConfigValue levels = service.GetValue("LevelCategories");
  // The raw text is handed on unparsed, and an empty one is held back so it can't replace the
  // pools in use.
  if (!levels.IsEmpty() && !levels.AsString().empty() && onLevelCategories) onLevelCategories(levels.AsString());
}

// Adds to the list without clearing it. With an empty list, "A, b,,a" leaves "a" and "b": the
// blank entry is skipped and the last one is a duplicate.
void RemoteConfigState::AddExcludedDevices() {
  if (values.AdditionalExcludedDevices.empty()) return;
  std::stringstream list(values.AdditionalExcludedDevices);
  std::string entry;
  while (std::getline(list, entry, ',')) {
    const std::string device = TrimmedLower(entry);
    if (device.empty()) continue;
    auto& excluded = values.excludedDevices;
    if (std::find(excluded.begin(), excluded.end(), device) == excluded.end()) excluded.push_back(device);
  }
}

// No text leaves remotePopup untouched, while a text that can't be read empties it and logs why.
void RemoteConfigState::ReadRemotePopup() {
  if (values.RemotePopup.empty()) return;
  std::string error;
  remotePopup = RemoteJson::ParseRemotePopup(values.RemotePopup, error);
  if (!remotePopup) platform::Log::Error(kTag, "RemotePopup not read: " + error);
}

void RemoteConfigState::ReadEventSendProbability() {
  std::string error;
  auto table = RemoteJson::ParseEventSendProbability(values.EventSendProbabilityJson, error);
  if (!table) {
    // Quotes at most 200 characters of the table, to keep the log and the alert short.
    const std::string message =
        "Error parsing EventSendProbabilityJson " + values.EventSendProbabilityJson.substr(0, 200) + ": " + error;
    platform::Log::Error(kTag, message);
    if (onAlert) onAlert(message);
    // The registered default stands in for the unreadable table.
    table = RemoteJson::ParseEventSendProbability(RemoteValues{}.EventSendProbabilityJson, error);
    // Should the default fail as well, the table in use stays.
    if (!table) return;
  }
  EventSendProbability = std::move(*table);
  std::string entries;
  for (const auto& [name, probability] : EventSendProbability) {
    // A stream writes 0.5 as "0.5", where to_string would give "0.500000".
    std::ostringstream one;
    one << name << "=" << probability;
    entries += (entries.empty() ? "" : ",") + one.str();
  }
  platform::Log::Info(kTag, "EventSendProbability Dict: " + entries);
}

}  // namespace shell
