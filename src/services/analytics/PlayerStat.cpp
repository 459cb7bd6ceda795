/*
 * Fills an analytics record, converts it to the shape each receiver wants and sends it out.
 * Payload turns the fields into JSON, and AnalyticsParameters and the two dictionaries pick,
 * rename or convert from that. SendEvent drives the delivery: the observer first, then the
 * analytics service, the two attribution services, the sender and the sampled monitoring. The
 * sender and the static sources are shared by all records, and a source affects only records
 * constructed after it was set.
 */
#include "services/analytics/PlayerStat.h"

#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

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

// Returns a reference so that InstallSender writes the same slot Sender reads. The pointer is not
// owned: an installed sender must outlive its use here.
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

// With false, the fields keep the initial values from their declarations.
PlayerStat::PlayerStat(bool useDefaultValues) {
  if (!useDefaultValues) return;
  language = platform::Device::SystemLanguage();
  app_version = FREECELL_VERSION;
  if (remoteConfigSummary) rconfig3 = remoteConfigSummary();
  // The frame rate travels in ad_type, so 59.987 becomes "59.99". Without a source it reads
  // "0.00", never empty.
  ad_type = TwoDecimals(frameRateSource ? frameRateSource() : 0.0f);
}

// The field list macro expands to one assignment per field, keyed by the member's own name and in
// list order. A field added to the list shows up here by itself, but the name tables below need
// their own entry.
nlohmann::ordered_json PlayerStat::Payload() const {
  nlohmann::ordered_json json;
#define FC_PAYLOAD_FIELD(type, name) json[#name] = name;
  FC_PLAYER_STAT_FIELDS(FC_PAYLOAD_FIELD)
#undef FC_PAYLOAD_FIELD
  return json;
}

namespace {

using Json = nlohmann::ordered_json;

// The analytics service's parameters after the two halves of the device id, in its order. Each
// is a field of the record by that name, but for the two the service adds (see below).
constexpr const char* kAnalyticsParameters[] = {
    "type",     "type_2",     "score",          "boss_info",    "end_state",    "ad_type",      "ad_error", "ad_action",
    "ad_ready", "language",   "app_version",    "currentlevel", "highestLevel", "grantBalance", "price",    "counter",
    "kingdom",  "ad_unit_id", "currentBalance", "game_mode",    "game_mode_2",  "moves",        "rconfig3"};

// The two dictionaries: these numbers always, then the texts that are set, in these orders.
constexpr const char* kDictionaryNumbers[] = {"currentLevel", "grantBalance", "price", "score"};
// Each name must be a text field of the record: Dictionary reads it as a string reference, which
// throws for another type, and at() throws for an unknown name.
constexpr const char* kDictionaryTexts[] = {"type",      "type_2",      "boss_info", "end_state",   "counter",
                                            "game_mode", "game_mode_2", "ad_type",   "ad_error",    "ad_unit_id",
                                            "ad_action", "ad_ready",    "language",  "app_version", "levels_version"};

// allText turns the numbers into strings, 12 into "12", for a receiver that takes only text
// values. Numbers stay even when 0, while empty texts are left out.
Json Dictionary(const Json& fields, bool allText, bool withTypeTwoAndBoss) {
  Json d;
  for (const char* name : kDictionaryNumbers) {
    const Json& number = fields.at(name);
    d[name] = allText ? Json(number.dump()) : number;
  }
  for (const char* name : kDictionaryTexts) {
    const std::string_view n = name;
    if (!withTypeTwoAndBoss && (n == "type_2" || n == "boss_info")) continue;
    const auto& text = fields.at(name).get_ref<const std::string&>();
    if (!text.empty()) d[name] = text;
  }
  return d;
}

}  // namespace

nlohmann::ordered_json PlayerStat::AnalyticsParameters(const std::string& deviceId, int highestLevel) const {
  Json fields = Payload();
  fields["currentlevel"] = fields.at("currentLevel");  // the service's spelling
  fields["highestLevel"] = highestLevel;
  // An odd length gives the extra character to the second half: 7 characters split into 3 and 4.
  // An empty id gives two empty halves.
  const std::size_t half = deviceId.size() / 2;
  Json p;
  p["vantio_local_device_id_1"] = deviceId.substr(0, half);
  p["vantio_local_device_id_2"] = deviceId.substr(half);
  for (const char* name : kAnalyticsParameters) p[name] = fields.at(name);
  return p;
}

nlohmann::ordered_json PlayerStat::EngineDictionary() const { return Dictionary(Payload(), false, true); }

nlohmann::ordered_json PlayerStat::SecondAttributionDictionary() const { return Dictionary(Payload(), true, false); }

// The lookup is exact, including case and spaces: "Level Complete" becomes "level_end", while an
// unlisted name passes unchanged.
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

// Attempts 0, 1 and 8 wait 1, 2 and 256 seconds; from 9 on the wait stays at 300. The bounds also
// keep the shift within range.
double PlayerStat::SecondAttributionRetryDelay(int attempt) {
  constexpr int kDoublings = 9;  // 1 s to 256 s
  if (attempt < 0) return 1.0;
  return attempt < kDoublings ? static_cast<double>(1 << attempt) : 300.0;
}

namespace {

void SendToAnalyticsService(const std::string& name, const PlayerStat& stat, AnalyticsChannels& channels) {
  // A missing remoteConfigReady counts as not ready, so nothing is sent without it.
  if (!channels.analytics || !channels.remoteConfigReady || !channels.remoteConfigReady()) return;
  try {
    const bool platformReady = channels.platformReady && channels.platformReady();
    const int highestLevel = channels.highestLevel ? channels.highestLevel() : 0;
    // The id may be answered after the caller's record is gone, so the lambda holds copies of the
    // record and of the values read now. The service is looked up again at that time, since it may
    // have been removed.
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

// Sends now or schedules itself again with the next attempt number. There is no limit on attempts:
// the chain ends when the service is ready, or when the service or the scheduler is no longer
// installed. The values stay those of the original event.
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
  // Drawn before the flag is read, so each event uses one shared random value whether or not
  // monitoring is on.
  const float r = platform::Random::Shared().Value();
  const bool on = channels.logEventsToMonitoring && channels.logEventsToMonitoring();
  std::optional<float> listed;
  if (channels.eventSendProbability) listed = channels.eventSendProbability(name);
  // An unlisted event has probability 1. With 0.25 listed, a draw of 0.2 is sent and 0.3 only
  // leaves the debug line.
  const float probability = listed.value_or(1.0f);
  if (on && r <= probability) {
    if (channels.monitoring) channels.monitoring->SendEvent(name);
    return;
  }
  char line[512];
  // A long event name is cut to fit the buffer; snprintf still terminates the text.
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
  // Changes the record itself, after the debug payload was logged and before the receivers'
  // payloads are built. The field is therefore never empty below, and the second attribution's
  // dictionary always includes it.
  ad_unit_id += kAdUnitMark;
  AnalyticsChannels& channels = AnalyticsChannels::Installed();
  SendToAnalyticsService(name, *this, channels);
  // This service and those after it get the event's own name; only the analytics service gets the
  // mapped one.
  if (channels.attribution) channels.attribution->SendEvent(name, Payload().dump());
  SendToSecondAttribution(name, SecondAttributionDictionary(), 0);
  Sender().Send(name, *this);
  SampleForMonitoring(name, channels);
}

void PlayerStat::InstallSender(IPlayerStatSender* sender) { Installed() = sender; }

IPlayerStatSender& PlayerStat::Sender() {
  // The fallback lives for the whole process, so the returned reference stays valid when no sender
  // is installed.
  static LogStatSender logSender;
  IPlayerStatSender* sender = Installed();
  return sender ? *sender : logSender;
}

}  // namespace services::analytics
