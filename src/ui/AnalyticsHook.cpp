/*
 * Hands each event to the one installed receiver, which a later Install replaces; the debug log
 * used otherwise shows the event's name without its parameters.
 */
#include "ui/AnalyticsHook.h"

#include "platform/Log.h"

namespace ui {
namespace {
std::function<void(const AnalyticsEvent&)>& Receiver() {
  static std::function<void(const AnalyticsEvent&)> receiver;
  return receiver;
}
}  // namespace

// The first match wins when a key repeats.
std::string AnalyticsEvent::Param(const std::string& key) const {
  for (const auto& [k, v] : params) {
    if (k == key) return v;
  }
  return {};
}

void AnalyticsHook::Install(std::function<void(const AnalyticsEvent&)> receiver) { Receiver() = std::move(receiver); }

void AnalyticsHook::Send(const AnalyticsEvent& event) {
  if (const auto& receiver = Receiver()) {
    receiver(event);
    return;
  }
  platform::Log::Debug("[UI] ", "analytics event " + event.name);
}

}  // namespace ui
