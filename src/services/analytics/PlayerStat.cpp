#include "services/analytics/PlayerStat.h"

#include <charconv>
#include <cstdio>
#include <map>

#include "platform/Device.h"
#include "platform/Log.h"
#include "services/analytics/LogStatSender.h"

namespace services::analytics {
namespace {

constexpr const char* kTag = "Analytics";
constexpr const char* kAdUnitMark = "_000000";

IPlayerStatSender*& Installed() {
  static IPlayerStatSender* sender = nullptr;
  return sender;
}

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
  rconfig3 = remoteConfigSummary;
  ad_type = TwoDecimals(frameRateSource ? frameRateSource() : 0.0f);
}

nlohmann::ordered_json PlayerStat::Payload() const {
  nlohmann::ordered_json json;
  json["counter"] = counter;
  json["type"] = type;
  json["type_2"] = type_2;
  json["game_mode"] = game_mode;
  json["game_mode_2"] = game_mode_2;
  json["end_state"] = end_state;
  json["boss_info"] = boss_info;
  json["currentLevel"] = currentLevel;
  json["price"] = price;
  json["moves"] = moves;
  json["score"] = score;
  json["currentBalance"] = currentBalance;
  json["grantBalance"] = grantBalance;
  json["ad_type"] = ad_type;
  json["ad_error"] = ad_error;
  json["ad_unit_id"] = ad_unit_id;
  json["ad_action"] = ad_action;
  json["ad_ready"] = ad_ready;
  json["language"] = language;
  json["app_version"] = app_version;
  json["levels_version"] = levels_version;
  json["kingdom"] = kingdom;
  json["rconfig3"] = rconfig3;
  return json;
}

bool PlayerStat::SetField(const std::string& name, const std::string& value) {
  const std::map<std::string, std::string PlayerStat::*> texts{
      {"counter", &PlayerStat::counter},       {"type", &PlayerStat::type},
      {"type_2", &PlayerStat::type_2},         {"game_mode", &PlayerStat::game_mode},
      {"game_mode_2", &PlayerStat::game_mode_2}, {"end_state", &PlayerStat::end_state},
      {"boss_info", &PlayerStat::boss_info},   {"ad_type", &PlayerStat::ad_type},
      {"ad_error", &PlayerStat::ad_error},     {"ad_unit_id", &PlayerStat::ad_unit_id},
      {"ad_action", &PlayerStat::ad_action},   {"ad_ready", &PlayerStat::ad_ready},
      {"language", &PlayerStat::language},     {"app_version", &PlayerStat::app_version},
      {"levels_version", &PlayerStat::levels_version}, {"kingdom", &PlayerStat::kingdom},
      {"rconfig3", &PlayerStat::rconfig3}};
  const std::map<std::string, int PlayerStat::*> ints{{"currentLevel", &PlayerStat::currentLevel},
                                                      {"moves", &PlayerStat::moves},
                                                      {"score", &PlayerStat::score},
                                                      {"currentBalance", &PlayerStat::currentBalance},
                                                      {"grantBalance", &PlayerStat::grantBalance}};
  if (const auto text = texts.find(name); text != texts.end()) {
    this->*(text->second) = value;
    return true;
  }
  if (const auto number = ints.find(name); number != ints.end()) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size()) return false;
    this->*(number->second) = parsed;
    return true;
  }
  if (name == "price") {
    try {
      std::size_t used = 0;
      const float parsed = std::stof(value, &used);
      if (used != value.size()) return false;
      price = parsed;
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  return false;
}

void PlayerStat::SendEvent(const std::string& name) {
  platform::Log::Debug(kTag, "Sending In Game Event: " + name);
  if (onEventSent) onEventSent(name);
  ad_unit_id += kAdUnitMark;
  Sender().Send(name, *this);
}

void PlayerStat::InstallSender(IPlayerStatSender* sender) { Installed() = sender; }

IPlayerStatSender& PlayerStat::Sender() {
  static LogStatSender logSender;
  IPlayerStatSender* sender = Installed();
  return sender ? *sender : logSender;
}

}  // namespace services::analytics
