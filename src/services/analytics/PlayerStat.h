#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace services::analytics {

class IPlayerStatSender;

// Every field of an analytics record with its type, in declaration order, which is the order of
// the payload. The members, the payload and every parameter view read this one list.
#define FC_PLAYER_STAT_FIELDS(FIELD) \
  FIELD(std::string, counter)        \
  FIELD(std::string, type)           \
  FIELD(std::string, type_2)         \
  FIELD(std::string, game_mode)      \
  FIELD(std::string, game_mode_2)    \
  FIELD(std::string, end_state)      \
  FIELD(std::string, boss_info)      \
  FIELD(int, currentLevel)           \
  FIELD(float, price)                \
  FIELD(int, moves)                  \
  FIELD(int, score)                  \
  FIELD(int, currentBalance)         \
  FIELD(int, grantBalance)           \
  FIELD(std::string, ad_type)        \
  FIELD(std::string, ad_error)       \
  FIELD(std::string, ad_unit_id)     \
  FIELD(std::string, ad_action)      \
  FIELD(std::string, ad_ready)       \
  FIELD(std::string, language)       \
  FIELD(std::string, app_version)    \
  FIELD(std::string, levels_version) \
  FIELD(std::string, kingdom)        \
  FIELD(std::string, rconfig3)

// One analytics event record: a flat set of named fields that the sender of an event fills as it
// likes. The field order is the order of the JSON payload.
class PlayerStat {
 public:
#define FC_PLAYER_STAT_MEMBER(type, name) type name{};
  FC_PLAYER_STAT_FIELDS(FC_PLAYER_STAT_MEMBER)
#undef FC_PLAYER_STAT_MEMBER

  // With defaults: the device language, the application version, the remote-configuration
  // summary and the measured frame rate; without, every field is empty.
  explicit PlayerStat(bool useDefaultValues = true);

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
