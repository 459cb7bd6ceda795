#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace services::analytics {

// The analytics service: standard event names with typed parameters.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
};

// The install-attribution service: knows the device's attribution id (answered later, on the
// main thread) and takes events with their payload text.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void RequestDeviceId(std::function<void(const std::string& id)> answer) = 0;
  virtual void SendEvent(const std::string& name, const std::string& payload) = 0;
};

// The second attribution service: takes events with text values once it has started.
class ISecondAttributionService {
 public:
  virtual ~ISecondAttributionService() = default;
  virtual bool Ready() const = 0;
  virtual void SendEvent(const std::string& name, const nlohmann::ordered_json& values) = 0;
};

// The sampled monitoring endpoint: event names only.
class IMonitoringChannel {
 public:
  virtual ~IMonitoringChannel() = default;
  virtual void SendEvent(const std::string& name) = 0;
};

// Where PlayerStat::SendEvent fans a record out to, and the remote values it reads. Every
// channel is optional: a build without a service leaves it null and that step is skipped.
struct AnalyticsChannels {
  IAnalyticsService* analytics = nullptr;
  IAttributionService* attribution = nullptr;
  ISecondAttributionService* secondAttribution = nullptr;
  IMonitoringChannel* monitoring = nullptr;
  // True once the remote configuration was fetched and activated; the analytics service gets
  // events only then.
  std::function<bool()> remoteConfigReady;
  // True once the remote-service platform has started; event names are mapped only then.
  std::function<bool()> platformReady;
  // The remote flag "LogEventsToMonitoring" (off when unknown).
  std::function<bool()> logEventsToMonitoring;
  // The event's entry in "EventSendProbability", nullopt when the name is not listed.
  std::function<std::optional<float>(const std::string& name)> eventSendProbability;
  // The preference "HS" (0 when never written).
  std::function<int()> highestLevel;
  // Runs work after a delay in seconds, on the main thread; the second attribution's retries
  // need it. Without it they are not retried.
  std::function<void(double seconds, std::function<void()> work)> schedule;

  static AnalyticsChannels& Installed();
  // Back to no channels at all.
  static void Reset();
};

}  // namespace services::analytics
