#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "shell/IRemoteConfigService.h"
#include "shell/RemoteConfigDocument.h"

namespace shell {

// The desktop's remote configuration: an HTTPS GET of one JSON document (RemoteConfigDocument)
// from the configured address. Activated values are written to a cache file in the data folder
// (replaced atomically) and are what the next start begins with, so an offline start reads the
// last values it had. A cache file that can't be read is moved aside, never overwritten.
class RemoteConfigService : public IRemoteConfigService {
 public:
  struct Config {
    std::string url;  // empty: no endpoint, every fetch fails at once
    std::filesystem::path cacheFile;
    std::chrono::milliseconds timeout{3000};
  };
  // Why a well-formed fetched document gives the game nothing it can use ("" when it does).
  using UsableCheck = std::function<std::string(std::string_view document)>;

  static constexpr const char* kCacheFileName = "remote_config.json";

  // A document the check finds unusable is neither activated nor cached, so the last good values
  // stay; without a check every well-formed document is used.
  explicit RemoteConfigService(Config config, UsableCheck whyUnusable = {});
  // Waits for a fetch still running; it ends by its own time-out.
  ~RemoteConfigService() override;
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  RemoteConfigTask SetDefaultsAsync(const RemoteConfigDefaults& defaults) override;
  RemoteConfigTask FetchAsync(std::chrono::seconds cacheExpiry) override;
  RemoteConfigTask ActivateAsync() override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  FetchInfo Info() const override;

  // HTTPS anywhere; plain HTTP only to this machine (tests and local staging).
  static bool IsAllowedUrl(const std::string& url);

 private:
  void LoadCache();
  void Persist(const RemoteConfigDocument::Values& values) const;
  // `level`: a start without a configuration address, or without a network, is normal.
  RemoteConfigTask FailFetch(const std::string& reason, platform::LogLevel level);
  RemoteConfigTask::Outcome Download(const std::string& url, std::chrono::milliseconds timeout);

  Config config_;
  UsableCheck whyUnusable_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> defaults_;
  RemoteConfigDocument::Values active_;
  std::optional<RemoteConfigDocument::Values> fetched_;
  FetchInfo info_;
  std::shared_future<RemoteConfigTask::Outcome> running_;
};

}  // namespace shell
