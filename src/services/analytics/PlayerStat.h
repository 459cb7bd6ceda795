#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace services::analytics {

class IPlayerStatSender;

// One analytics event record: a flat set of named fields that the sender of an event fills as it
// likes. The field order is the order of the JSON payload.
class PlayerStat {
 public:
  std::string counter;
  std::string type;
  std::string type_2;
  std::string game_mode;
  std::string game_mode_2;
  std::string end_state;
  std::string boss_info;
  int currentLevel = 0;
  float price = 0.0f;
  int moves = 0;
  int score = 0;
  int currentBalance = 0;
  int grantBalance = 0;
  std::string ad_type;
  std::string ad_error;
  std::string ad_unit_id;
  std::string ad_action;
  std::string ad_ready;
  std::string language;
  std::string app_version;
  std::string levels_version;
  std::string kingdom;
  std::string rconfig3;

  // With defaults: the device language, the application version, the remote-configuration
  // summary and the measured frame rate; without, every field is empty.
  explicit PlayerStat(bool useDefaultValues = true);

  // Every field under its name, in declaration order: the one list the payload follows.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("counter", s.counter);
    v("type", s.type);
    v("type_2", s.type_2);
    v("game_mode", s.game_mode);
    v("game_mode_2", s.game_mode_2);
    v("end_state", s.end_state);
    v("boss_info", s.boss_info);
    v("currentLevel", s.currentLevel);
    v("price", s.price);
    v("moves", s.moves);
    v("score", s.score);
    v("currentBalance", s.currentBalance);
    v("grantBalance", s.grantBalance);
    v("ad_type", s.ad_type);
    v("ad_error", s.ad_error);
    v("ad_unit_id", s.ad_unit_id);
    v("ad_action", s.ad_action);
    v("ad_ready", s.ad_ready);
    v("language", s.language);
    v("app_version", s.app_version);
    v("levels_version", s.levels_version);
    v("kingdom", s.kingdom);
    v("rconfig3", s.rconfig3);
  }

  // All 23 fields in declaration order.
  nlohmann::ordered_json Payload() const;

  // The analytics service's 25 parameters: the attribution device id split in two (the first
  // floor(n/2) characters and the rest), then the fields, numbers typed.
  nlohmann::ordered_json AnalyticsParameters(const std::string& deviceId, int highestLevel) const;
  // The engine analytics' dictionary: four numbers always, then the text fields that are set.
  nlohmann::ordered_json EngineDictionary() const;
  // The second attribution service's dictionary: the same shape, every value as text.
  nlohmann::ordered_json SecondAttributionDictionary() const;
  // The analytics service's standard event for a game event name (the name itself when it has
  // none, or before the remote-service platform has started).
  static std::string MappedEventName(const std::string& name, bool platformReady);
  // Seconds before the n-th retry (0-based) of a send the second attribution service wasn't
  // ready for: 1, 2, 4 ... 256, then 300 for every further try.
  static double SecondAttributionRetryDelay(int attempt);

  // Sends the record under this event name to every channel, in order: the log, the hang
  // diagnostics, the analytics service (once the remote configuration is in), the install
  // attribution, the second attribution, the engine analytics (the installed sender) and the
  // monitoring sample. Every send marks the advertising unit again, so a record sent twice
  // carries two marks.
  void SendEvent(const std::string& name);
  void SendAdEvent(const std::string& name) { SendEvent(name); }

  // Where events go; nullptr restores the log sender.
  static void InstallSender(IPlayerStatSender* sender);
  static IPlayerStatSender& Sender();

  // Read when a record is built with defaults; empty until the services that know them start.
  // The remote configuration's summary text (its experiments); empty without one.
  static inline std::function<std::string()> remoteConfigSummary;
  // The measured frame rate (the governor's); 0 when none is installed.
  static inline std::function<float()> frameRateSource;
  // Told the name of every event sent (the hang diagnostics keep the last few).
  static inline std::function<void(const std::string&)> onEventSent;
};

}  // namespace services::analytics
