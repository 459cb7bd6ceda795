#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ProductSettings.h"

namespace platform {
class Dispatcher;
}

namespace StandardModules {

// Small JSON reports over HTTP(S): sampled analytics events to the monitoring service and alert
// messages. Posts run one at a time on a background thread of their own; each callback runs on
// the main thread, through the dispatcher that the frame loop drains. Nothing here throws to its
// caller: failures are logged and answered with false.
class VekoNetworkUtils {
 public:
  static constexpr const char* kTag = "VekoNetworkUtils";
  static constexpr const char* kEventPath = "/api/trackEvent";
  static constexpr const char* kAlertPath = "/api/alert";
  static constexpr std::chrono::milliseconds kPostTimeout{5000};
  // Posts waiting behind the one in flight; past that a post is refused (and logged), so a
  // service that hangs can't make the game hoard requests.
  static constexpr std::size_t kMaxQueued = 32;

  using Callback = std::function<void(bool sent)>;

  // An empty monitoring address means the product has none: the event and alert posts send
  // nothing (logged once). The dispatcher must outlive this object.
  explicit VekoNetworkUtils(platform::Dispatcher& mainThread,
                            std::string monitoringBaseUrl = platform::product::kMonitoringBaseUrl);
  // Waits for the post in flight (its time-out bounds the wait); posts still queued are dropped
  // without a callback.
  ~VekoNetworkUtils();
  VekoNetworkUtils(const VekoNetworkUtils&) = delete;
  VekoNetworkUtils& operator=(const VekoNetworkUtils&) = delete;

  void SendPost(const std::string& url, const std::string& jsonPayload, Callback callback);
  void YeetEventToMonitoringDb(const std::string& eventName);
  void YeetMessageToAlertsChannel(const std::string& message);

  // {"data":{"game","os","event","version","language"}}, as the monitoring service reads it.
  static std::string EventPayload(const std::string& eventName);
  // The event payload with "message" in place of "event".
  static std::string AlertPayload(const std::string& message);

  // The post itself, blocking up to the time-out: true only when the service answered with a 2xx
  // status. An error status is a failure like a refused connection, and is logged as one.
  static bool Post(const std::string& url, const std::string& jsonPayload,
                   std::chrono::milliseconds timeout = kPostTimeout);

 private:
  struct Job {
    std::string url;
    std::string payload;
    Callback callback;
  };

  // The monitoring path under the base address; empty (logged once) when there is no base.
  std::string MonitoringUrl(const char* path);
  void Run(std::stop_token stop);

  platform::Dispatcher& mainThread_;
  std::string monitoringBaseUrl_;
  bool reportedNoMonitoring_ = false;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> queue_;
  std::jthread worker_;
};

}  // namespace StandardModules
