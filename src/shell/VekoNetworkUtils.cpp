/*
 * Turns event names and alert texts into JSON reports and sends them from one worker thread. The
 * two monitoring calls build an address and a payload and pass them to SendPost, which queues a
 * job under mutex_ and wakes the worker. Run takes the jobs in queue order, sends each with Post
 * and hands its callback, with the result, to the main thread's dispatcher.
 */
#include "shell/VekoNetworkUtils.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/world/Dispatcher.h"

namespace StandardModules {

namespace {

using platform::Log;

// ordered_json keeps the insertion order, so the kind field stays third, after "game" and "os".
// Only kindKey tells an event from an alert.
std::string Payload(const char* kindKey, const std::string& kindValue) {
  nlohmann::ordered_json data;
  data["game"] = platform::product::kName;
  data["os"] = platform::Device::OperatingSystem();
  data[kindKey] = kindValue;
  data["version"] = FREECELL_VERSION;
  data["language"] = platform::Device::SystemLanguage();
  nlohmann::ordered_json payload;
  payload["data"] = std::move(data);
  // Invalid UTF-8 in a name or message is replaced rather than failing the whole report.
  return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LogFailure(const std::string& url, const std::string& payload, const std::string& error) {
  Log::Warning(VekoNetworkUtils::kTag, "Failed to send POST request to " + url + " with payload " + payload);
  Log::Warning(VekoNetworkUtils::kTag, error);
}

}  // namespace

// Trailing slashes are cut because the paths begin with one: a base ending in "/" plus
// "/api/alert" would hold two in a row.
VekoNetworkUtils::VekoNetworkUtils(platform::Dispatcher& mainThread, std::string monitoringBaseUrl)
    : mainThread_(mainThread), monitoringBaseUrl_(std::move(monitoringBaseUrl)) {
  while (!monitoringBaseUrl_.empty() && monitoringBaseUrl_.back() == '/') monitoringBaseUrl_.pop_back();
  // Started last, since Run uses the queue, mutex and condition at once.
  worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

VekoNetworkUtils::~VekoNetworkUtils() {
  // The join comes from worker_'s own destructor. Being declared last, worker_ is destroyed first,
  // while the members Run uses still exist.
  worker_.request_stop();
  wake_.notify_all();
}

std::string VekoNetworkUtils::EventPayload(const std::string& eventName) { return Payload("event", eventName); }

std::string VekoNetworkUtils::AlertPayload(const std::string& message) { return Payload("message", message); }

bool VekoNetworkUtils::Post(const std::string& url, const std::string& jsonPayload, std::chrono::milliseconds timeout) {
  // Run calls this on the worker thread, where an escaped exception would end the program, so
  // failures must come back as false.
  try {
    const platform::net::HttpResponse response = platform::net::HttpClient().PostJson(url, jsonPayload, {}, timeout);
    if (!response.Answered()) {
      LogFailure(url, jsonPayload, response.error);
      return false;
    }
    if (response.status < 200 || response.status > 299) {
      LogFailure(url, jsonPayload, "HTTP status " + std::to_string(response.status));
      return false;
    }
    Log::Info(kTag, "Sent POST to " + url + " with payload " + jsonPayload);
    return true;
  } catch (const std::exception& e) {
    Log::Warning(kTag, e.what());
    Log::Warning(kTag, "Failed to POST to " + url + " with payload " + jsonPayload);
    return false;
  }
}

void VekoNetworkUtils::SendPost(const std::string& url, const std::string& jsonPayload, Callback callback) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() < kMaxQueued) {
      queue_.push_back({url, jsonPayload, std::move(callback)});
      wake_.notify_one();
      return;
    }
  }
  // Reached only with a full queue and the lock already released, so the callback may call
  // SendPost again without deadlock. It runs on the calling thread, before SendPost returns.
  Log::Warning(kTag, "Failed to POST to " + url + " with payload " + jsonPayload);
  Log::Warning(kTag, "too many posts are waiting already");
  if (callback) callback(false);
}

std::string VekoNetworkUtils::MonitoringUrl(const char* path) {
  if (!monitoringBaseUrl_.empty()) return monitoringBaseUrl_ + path;
  if (!reportedNoMonitoring_) {
    reportedNoMonitoring_ = true;
    Log::Info(kTag, "no monitoring address is configured: events and alerts are not sent");
  }
  return {};
}

void VekoNetworkUtils::YeetEventToMonitoringDb(const std::string& eventName) {
  const std::string url = MonitoringUrl(kEventPath);
  if (url.empty()) return;
  SendPost(url, EventPayload(eventName), [eventName](bool sent) {
    if (!sent) Log::Error(kTag, "Could not log event " + eventName + " to monitoring db.");
  });
}

void VekoNetworkUtils::YeetMessageToAlertsChannel(const std::string& message) {
  const std::string url = MonitoringUrl(kAlertPath);
  if (url.empty()) return;
  SendPost(url, AlertPayload(message), [](bool sent) {
    Log::Info(kTag, std::string("alert succeeded? ") + (sent ? "True" : "False"));
  });
}

void VekoNetworkUtils::Run(std::stop_token stop) {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      // The job leaves the queue before the lock is dropped, so SendPost can add more while this
      // one is on the network.
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    const bool sent = Post(job.url, job.payload);
    if (job.callback) {
      mainThread_.Post([callback = std::move(job.callback), sent] { callback(sent); });
    }
  }
}

}  // namespace StandardModules
