/*
 * Flattens a record's payload into the same JSON object as its event name and hands the resulting
 * text to the info log.
 */
#include "services/analytics/LogStatSender.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "services/analytics/PlayerStat.h"

namespace services::analytics {

std::string LogStatSender::Line(const std::string& name, const PlayerStat& stat) {
  nlohmann::ordered_json line;
  line["event"] = name;
  // Kept in a named variable because items() only refers to it during the loop.
  const nlohmann::ordered_json payload = stat.Payload();
  for (const auto& [key, value] : payload.items()) line[key] = value;
  return line.dump();
}

void LogStatSender::Send(const std::string& name, const PlayerStat& stat) {
  platform::Log::Info(kTag, Line(name, stat));
}

}  // namespace services::analytics
