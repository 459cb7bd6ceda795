#include "services/analytics/EventLog.h"

#include <ctime>
#include <fstream>
#include <system_error>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "services/analytics/PlayerStat.h"

namespace services::analytics {
namespace {

constexpr const char* kTag = "EventLog";

std::string UtcNowText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

EventLog::EventLog(std::filesystem::path file, std::uintmax_t capBytes, std::function<std::string()> utcNow)
    : file_(std::move(file)), cap_(capBytes), utcNow_(utcNow ? std::move(utcNow) : UtcNowText) {}

std::filesystem::path EventLog::Rotated() const { return std::filesystem::path(file_.string() + ".1"); }

void EventLog::Send(const std::string& name, const PlayerStat& stat) { Append(name, stat.Payload()); }

void EventLog::SetCustomKey(const std::string& key, const std::string& value) {
  if (value.empty()) {
    keys_.erase(key);
  } else {
    keys_[key] = value;
  }
}

void EventLog::RecordNonFatal(const std::string& message, const std::string& stack) {
  nlohmann::ordered_json payload;
  payload["message"] = message;
  payload["stack"] = stack;
  payload["keys"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : keys_) payload["keys"][key] = value;
  Append(kNonFatalName, payload);
}

void EventLog::RotateIfFull(std::uintmax_t adding) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size + adding <= cap_) return;
  std::filesystem::rename(file_, Rotated(), error);
  if (error) platform::Log::Warning(kTag, "could not rotate " + file_.string() + ": " + error.message());
}

bool EventLog::Append(const std::string& name, const nlohmann::ordered_json& payload) {
  nlohmann::ordered_json line;
  line["time"] = utcNow_();
  line["name"] = name;
  line["payload"] = payload;
  // Event names and fields may carry any bytes; bad UTF-8 is replaced rather than thrown on.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (text.size() > cap_) {
    platform::Log::Warning(kTag, "event " + name + " is larger than the whole log; not kept");
    return false;
  }
  RotateIfFull(text.size());
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << text;
  out.flush();
  if (!out) {
    platform::Log::Warning(kTag, "could not write " + file_.string());
    return false;
  }
  return true;
}

}  // namespace services::analytics
