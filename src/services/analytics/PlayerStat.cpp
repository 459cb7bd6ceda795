#include "services/analytics/PlayerStat.h"

#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "services/analytics/AnalyticsChannels.h"
#include "services/analytics/LogStatSender.h"

namespace services::analytics {
namespace {

constexpr const char* kTag = "Analytics";
constexpr const char* kAdUnitMark = "_000000";

IPlayerStatSender*& Installed() {
  static platform::ProcessValue<IPlayerStatSender*> sender{nullptr};
  return sender.Get();
}

// The sources a record reads are installed by the services that know them; a fresh process has
// none.
const platform::ProcessReset kResetSources{[] {
  PlayerStat::remoteConfigSummary = {};
  PlayerStat::frameRateSource = {};
  PlayerStat::onEventSent = {};
}};

std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

PlayerStat::PlayerStat(bool useDefaultValues) {
  if (!useDefaultValues) return;
  language = platform::Device::SystemLanguage();
  app_version = FREECELL_VERSION;
  if (remoteConfigSummary) rconfig3 = remoteConfigSummary();
  ad_type = TwoDecimals(frameRateSource ? frameRateSource() : 0.0f);
}

nlohmann::ordered_json PlayerStat::Payload() const {
  nlohmann::ordered_json json;
  VisitFields(*this, [&json](const char* name, const auto& value) { json[name] = value; });
  return json;
}

nlohmann::ordered_json PlayerStat::AnalyticsParameters(const std::string& deviceId, int highestLevel) const {
  const std::size_t half = deviceId.size() / 2;
  nlohmann::ordered_json p;
  p["vantio_local_device_id_1"] = deviceId.substr(0, half);
  p["vantio_local_device_id_2"] = deviceId.substr(half);
  p["type"] = type;
  p["type_2"] = type_2;
  p["score"] = score;
  p["boss_info"] = boss_info;
  p["end_state"] = end_state;
  p["ad_type"] = ad_type;
  p["ad_error"] = ad_error;
  p["ad_action"] = ad_action;
  p["ad_ready"] = ad_ready;
  p["language"] = language;
  p["app_version"] = app_version;
  p["currentlevel"] = currentLevel;
  p["highestLevel"] = highestLevel;
  p["grantBalance"] = grantBalance;
  p["price"] = static_cast<double>(price);
  p["counter"] = counter;
  p["kingdom"] = kingdom;
  p["ad_unit_id"] = ad_unit_id;
  p["currentBalance"] = currentBalance;
  p["game_mode"] = game_mode;
  p["game_mode_2"] = game_mode_2;
  p["moves"] = moves;
  p["rconfig3"] = rconfig3;
  return p;
}

namespace {

// The text fields the two dictionaries carry when set, in their order.
void AddSetTexts(nlohmann::ordered_json& d, const PlayerStat& s, bool withTypeTwoAndBoss) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"type", &s.type},           {"type_2", &s.type_2},         {"boss_info", &s.boss_info},
      {"end_state", &s.end_state}, {"counter", &s.counter},       {"game_mode", &s.game_mode},
      {"game_mode_2", &s.game_mode_2}, {"ad_type", &s.ad_type},   {"ad_error", &s.ad_error},
      {"ad_unit_id", &s.ad_unit_id}, {"ad_action", &s.ad_action}, {"ad_ready", &s.ad_ready},
      {"language", &s.language},   {"app_version", &s.app_version}, {"levels_version", &s.levels_version}};
  for (const auto& [key, value] : texts) {
    const std::string_view k = key;
    if (!withTypeTwoAndBoss && (k == "type_2" || k == "boss_info")) continue;
    if (!value->empty()) d[key] = *value;
  }
}

}  // namespace

nlohmann::ordered_json PlayerStat::EngineDictionary() const {
  nlohmann::ordered_json d;
  d["currentLevel"] = currentLevel;
  d["grantBalance"] = grantBalance;
  d["price"] = static_cast<double>(price);
  d["score"] = score;
  AddSetTexts(d, *this, true);
  return d;
}

nlohmann::ordered_json PlayerStat::SecondAttributionDictionary() const {
  nlohmann::ordered_json d;
  d["currentLevel"] = std::to_string(currentLevel);
  d["grantBalance"] = std::to_string(grantBalance);
  d["price"] = nlohmann::json(static_cast<double>(price)).dump();
  d["score"] = std::to_string(score);
  AddSetTexts(d, *this, false);
  return d;
}

std::string PlayerStat::MappedEventName(const std::string& name, bool platformReady) {
  static const std::map<std::string, std::string> standard{
      {"Achievement", "unlock_achievement"}, {"Add to Wishlist", "add_to_wishlist"},
      {"Level Complete", "level_end"},       {"Rating", "generate_lead"},
      {"Registration Complete", "sign_up"},  {"Tutorial Complete", "tutorial_complete"},
      {"View", "view_item"},                 {"Ad View", "view_item_list"},
      {"AdClick", "earn_virtual_currency"}};
  if (!platformReady) return name;
  const auto found = standard.find(name);
  if (found == standard.end()) return name;
  if (name == "AdClick") platform::Log::Debug(kTag, "AdClick sent as " + found->second);
  return found->second;
}

double PlayerStat::SecondAttributionRetryDelay(int attempt) {
  constexpr int kDoublings = 9;  // 1 s to 256 s
  if (attempt < 0) return 1.0;
  return attempt < kDoublings ? static_cast<double>(1 << attempt) : 300.0;
}

namespace {

void SendToAnalyticsService(const std::string& name, const PlayerStat& stat, AnalyticsChannels& channels) {
  if (!channels.analytics || !channels.remoteConfigReady || !channels.remoteConfigReady()) return;
  try {
    const bool platformReady = channels.platformReady && channels.platformReady();
    const int highestLevel = channels.highestLevel ? channels.highestLevel() : 0;
    auto send = [name, stat, platformReady, highestLevel](const std::string& deviceId) {
      if (auto* service = AnalyticsChannels::Installed().analytics) {
        service->LogEvent(PlayerStat::MappedEventName(name, platformReady),
                          stat.AnalyticsParameters(deviceId, highestLevel));
      }
    };
    if (channels.attribution) {
      channels.attribution->RequestDeviceId(send);
    } else {
      send("");
    }
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, "analytics service failed for " + name + ": " + e.what());
  }
}

void SendToSecondAttribution(const std::string& name, nlohmann::ordered_json values, int attempt) {
  AnalyticsChannels& channels = AnalyticsChannels::Installed();
  ISecondAttributionService* service = channels.secondAttribution;
  if (!service) return;
  if (service->Ready()) {
    service->SendEvent(name, values);
    return;
  }
  if (!channels.schedule) return;
  const double wait = PlayerStat::SecondAttributionRetryDelay(attempt);
  platform::Log::Warning(kTag, "second attribution not ready for " + name + ", trying again in " +
                                   std::to_string(static_cast<int>(wait)) + " s");
  channels.schedule(wait, [name, values = std::move(values), attempt] {
    SendToSecondAttribution(name, values, attempt + 1);
  });
}

void SampleForMonitoring(const std::string& name, AnalyticsChannels& channels) {
  const float r = platform::Random::Shared().Value();
  const bool on = channels.logEventsToMonitoring && channels.logEventsToMonitoring();
  std::optional<float> listed;
  if (channels.eventSendProbability) listed = channels.eventSendProbability(name);
  const float probability = listed.value_or(1.0f);
  if (on && r <= probability) {
    if (channels.monitoring) channels.monitoring->SendEvent(name);
    return;
  }
  char line[512];
  std::snprintf(line, sizeof line,
                "Debug: Not logging event %s to monitoring db because either %s (%s) is false or %g > "
                "%s.GetOrDefault(%s, 1) (%g)",
                name.c_str(), "LogEventsToMonitoring", on ? "True" : "False", static_cast<double>(r),
                "EventSendProbability", name.c_str(), static_cast<double>(probability));
  platform::Log::Debug(kTag, line);
}

}  // namespace

void PlayerStat::SendEvent(const std::string& name) {
  platform::Log::Debug(kTag, "Sending In Game Event: " + name);
  platform::Log::Debug(kTag, "Event Payload: " + Payload().dump());
  if (onEventSent) onEventSent(name);
  ad_unit_id += kAdUnitMark;
  AnalyticsChannels& channels = AnalyticsChannels::Installed();
  SendToAnalyticsService(name, *this, channels);
  if (channels.attribution) channels.attribution->SendEvent(name, Payload().dump());
  SendToSecondAttribution(name, SecondAttributionDictionary(), 0);
  Sender().Send(name, *this);
  SampleForMonitoring(name, channels);
}

void PlayerStat::InstallSender(IPlayerStatSender* sender) { Installed() = sender; }

IPlayerStatSender& PlayerStat::Sender() {
  static LogStatSender logSender;
  IPlayerStatSender* sender = Installed();
  return sender ? *sender : logSender;
}

}  // namespace services::analytics
