/*
 * Downloads one JSON document in the background, holds it until it is activated and then serves
 * its values by key. Download leaves a good document in fetched_; ActivateAsync moves it to
 * active_ and writes the cache that the constructor loads at the next start. GetValue looks in
 * active_ before defaults_, so a fetch changes no readable value until activation. After
 * construction, mutex_ is held wherever the value maps and info_ are touched, because the download
 * thread shares them with callers.
 */
#include "shell/RemoteConfigService.h"

#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/Log.h"
#include "platform/net/HttpClient.h"

namespace shell {
namespace {

constexpr const char* kTag = "RemoteConfig";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

RemoteConfigService::RemoteConfigService(Config config, UsableCheck whyUnusable)
    : config_(std::move(config)), whyUnusable_(std::move(whyUnusable)) {
  LoadCache();
}

RemoteConfigService::~RemoteConfigService() {
  // The download thread works on this object's members, so they must outlive it. The valid() test
  // covers a service that never started a fetch, as waiting on an empty future is undefined.
  if (running_.valid()) running_.wait();
}

bool RemoteConfigService::IsAllowedUrl(const std::string& url) {
  return (StartsWith(url, "https://") && url.size() > 8) || platform::net::HttpClient::IsLoopbackHttp(url);
}

void RemoteConfigService::LoadCache() {
  if (config_.cacheFile.empty()) return;
  const platform::DataFile::Text file = platform::DataFile::Read(config_.cacheFile, RemoteConfigDocument::kMaxBytes);
  // No cache yet is an ordinary start, so nothing is logged or moved.
  if (file.state == platform::DataFile::Text::State::Missing) return;
  std::string error = file.refusal;
  std::optional<RemoteConfigDocument::Values> values;
  if (file.IsRead()) values = RemoteConfigDocument::Parse(file.text, error);
  if (values) {
    active_ = std::move(*values);
    return;
  }
  std::filesystem::path aside = config_.cacheFile;
  // += extends the file name itself: "remote_config.json" becomes "remote_config.json.bad" in the
  // same folder.
  aside += ".bad";
  std::error_code ec;
  std::filesystem::rename(config_.cacheFile, aside, ec);
  platform::Log::Error(kTag, "cached values unreadable (" + error + "); kept aside as " + aside.filename().string());
}

void RemoteConfigService::Persist(const RemoteConfigDocument::Values& values) const {
  if (config_.cacheFile.empty()) return;
  try {
    platform::AtomicFile::Replace(config_.cacheFile, RemoteConfigDocument::Write(values));
  } catch (const std::exception& e) {
    // The values are active for this run all the same; the next start begins from older ones.
    platform::Log::Error(kTag, std::string("can't keep the activated values: ") + e.what());
  }
}

RemoteConfigTask RemoteConfigService::SetDefaultsAsync(const RemoteConfigDefaults& defaults) {
  std::lock_guard lock(mutex_);
  // The new table replaces the old one whole: a key it lacks loses its earlier default, and a
  // repeated key keeps its last value.
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_[key] = value;
  return RemoteConfigTask::Done({});
}

RemoteConfigTask RemoteConfigService::FailFetch(const std::string& reason, platform::LogLevel level) {
  {
    std::lock_guard lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
  }
  platform::Log::Write(level, kTag, "fetch failed: " + reason);
  // The task ends as Completed with a false answer, not Faulted, so the failure shows only in
  // Info().
  return RemoteConfigTask::Done({});
}

RemoteConfigTask RemoteConfigService::FetchAsync(std::chrono::seconds /*cacheExpiry*/) {
  // Every fetch asks the server: the game passes no cache expiry.
  if (config_.url.empty()) return FailFetch("no configuration address", platform::LogLevel::Debug);
  if (!IsAllowedUrl(config_.url)) return FailFetch("not an https address: " + config_.url, platform::LogLevel::Warning);
  // A zero wait polls without blocking. While a download runs, a further call gets the same future
  // instead of starting a second one.
  if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return RemoteConfigTask(running_);
  }
  {
    // Pending is set before the thread starts; set afterwards, it could overwrite the result of a
    // quick download.
    std::lock_guard lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Pending;
  }
  running_ = std::async(std::launch::async, [this, url = config_.url, timeout = config_.timeout] {
               return Download(url, timeout);
             }).share();
  return RemoteConfigTask(running_);
}

RemoteConfigTask::Outcome RemoteConfigService::Download(const std::string& url, std::chrono::milliseconds timeout) {
  platform::net::HttpClient client;
  client.SetMaxBodyBytes(RemoteConfigDocument::kMaxBytes);
  const platform::net::HttpResponse response = client.Get(url, {{"Accept", "application/json"}}, timeout);
  std::string error;
  std::optional<RemoteConfigDocument::Values> values;
  if (!response.Answered()) {
    error = response.error;
  } else if (response.status != 200) {
    error = "HTTP status " + std::to_string(response.status);
  } else {
    values = RemoteConfigDocument::Parse(response.body, error);
    if (values && whyUnusable_) {
      if (const std::string why = whyUnusable_(response.body); !why.empty()) {
        values.reset();
        error = "the document is not usable (" + why + "); the last good values stay";
      }
    }
  }
  // The lock is taken only after the network and parsing work, so GetValue never waits for a
  // download.
  std::lock_guard lock(mutex_);
  if (!values) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    // No answer at all is an offline start; a wrong answer is the server's fault.
    platform::Log::Write(response.Answered() ? platform::LogLevel::Warning : platform::LogLevel::Debug, kTag,
                         "fetch failed: " + error);
    return {};
  }
  fetched_ = std::move(values);
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.lastFetchFailureReason = FetchFailureReason::Invalid;
  info_.fetchTime = std::chrono::system_clock::now();
  return {};
}

RemoteConfigTask RemoteConfigService::ActivateAsync() {
  RemoteConfigDocument::Values values;
  {
    std::lock_guard lock(mutex_);
    if (!fetched_) return RemoteConfigTask::Done({RemoteConfigTask::Outcome::State::Completed, false, {}});
    active_ = std::move(*fetched_);
    // A moved-from optional still holds a value, so without the reset a second activation would
    // replace active_ with the emptied map.
    fetched_.reset();
    // The copy lets Persist write to disk with the lock released.
    values = active_;
  }
  Persist(values);
  return RemoteConfigTask::Done({RemoteConfigTask::Outcome::State::Completed, true, {}});
}

RemoteConfigValue RemoteConfigService::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto found = active_.find(key); found != active_.end()) {
    return {found->second, RemoteConfigValue::Source::Remote};
  }
  if (auto found = defaults_.find(key); found != defaults_.end()) {
    return {found->second, RemoteConfigValue::Source::Default};
  }
  return {};
}

FetchInfo RemoteConfigService::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

}  // namespace shell
