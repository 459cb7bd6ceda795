#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/analytics/ICrashReporter.h"
#include "services/analytics/IPlayerStatSender.h"

namespace services::analytics {

// The desktop's analytics and crash-report sink, in the data folder: one JSON line per event,
// {"time": UTC time, "name": event name, "payload": the record}. When a line would take the file
// past its cap, the file becomes NAME.1 (replacing the one before) and a new file starts, so the
// log never holds much more than twice the cap. Nothing leaves the machine; a write that fails
// is logged and the game goes on.
class EventLog : public IPlayerStatSender, public ICrashReporter {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kDefaultCapBytes = 512u * 1024u;
  static constexpr const char* kNonFatalName = "NonFatal";

  // utcNow gives the time text of each line; the real clock when empty.
  explicit EventLog(std::filesystem::path file, std::uintmax_t capBytes = kDefaultCapBytes,
                    std::function<std::string()> utcNow = {});

  // IPlayerStatSender: the record's payload under the event name.
  void Send(const std::string& name, const PlayerStat& stat) override;
  // ICrashReporter: keys go with the next non-fatal report.
  std::string Name() const override { return "local event log"; }
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void RecordNonFatal(const std::string& message, const std::string& stack) override;

  // One line; false when it could not be written.
  bool Append(const std::string& name, const nlohmann::ordered_json& payload);

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path Rotated() const;

 private:
  void RotateIfFull(std::uintmax_t adding);

  std::filesystem::path file_;
  std::uintmax_t cap_;
  std::function<std::string()> utcNow_;
  std::map<std::string, std::string> keys_;
};

}  // namespace services::analytics
