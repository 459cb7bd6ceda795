/*
 * Appends analytics events and non-fatal reports to one local file. Both kinds end in Append,
 * which builds the complete line, lets RotateIfFull move a full file aside, then opens, writes and
 * closes the file for that line alone, so no descriptor is held between calls. Custom keys live
 * only in memory until a report copies them. Failures become a warning and a false result, which
 * Send and RecordNonFatal drop.
 */
#include "services/analytics/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/DataFile.h"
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

// An empty utcNow is replaced here, so Append can call utcNow_ without a check.
EventLog::EventLog(std::filesystem::path file, std::uintmax_t capBytes, std::function<std::string()> utcNow)
    : file_(std::move(file)), cap_(capBytes), utcNow_(utcNow ? std::move(utcNow) : UtcNowText) {}

std::filesystem::path EventLog::Rotated() const { return std::filesystem::path(file_.string() + ".1"); }

void EventLog::Send(const std::string& name, const PlayerStat& stat) { Append(name, stat.Payload()); }

void EventLog::SetCustomKey(const std::string& key, const std::string& value) {
  // An empty value removes the key instead of storing an empty text.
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
  // Set first so that a report without keys still holds an empty object. The keys are not cleared
  // afterwards and go with later reports too.
  payload["keys"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : keys_) payload["keys"][key] = value;
  Append(kNonFatalName, payload);
}

void EventLog::RotateIfFull(std::uintmax_t adding) {
  std::error_code error;
  // The entry's own size: a link planted in its place is set aside when opened, never measured.
  const auto status = std::filesystem::symlink_status(file_, error);
  // A missing file ends here as well: there is nothing to rotate before the first line.
  if (error || !std::filesystem::is_regular_file(status)) return;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // Exactly full is still allowed: with a cap of 1000, a 900-byte file takes a 100-byte line, but
  // 101 bytes rotate it.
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
  // Checked before rotating, so a line that could never fit doesn't push out the older log.
  if (text.size() > cap_) {
    platform::Log::Warning(kTag, "event " + name + " is larger than the whole log; not kept");
    return false;
  }
  RotateIfFull(text.size());
  std::string error;
  const int fd = platform::DataFile::OpenOrSetAside(file_, O_WRONLY | O_APPEND | O_CREAT, kTag, error);
  if (fd < 0) {
    platform::Log::Warning(kTag, "could not write " + file_.string() + ": " + error);
    return false;
  }
  // write may take only part of the line: 60 of 100 bytes leaves 40 in rest for the next round. An
  // interrupted call is repeated; any other failure leaves rest non-empty, which is reported
  // below.
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  // Closed even after a failed write, and an error from close counts as a failed line.
  const bool closed = ::close(fd) == 0;
  if (!rest.empty() || !closed) {
    platform::Log::Warning(kTag, "could not write " + file_.string());
    return false;
  }
  return true;
}

}  // namespace services::analytics
