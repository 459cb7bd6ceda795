#include "services/analytics/PlayerStat.h"

#include <cstdio>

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
  ad_type = TwoDecimals(measuredFrameRate);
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

void PlayerStat::SendEvent(const std::string& name) {
  platform::Log::Debug(kTag, "Sending In Game Event: " + name);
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
