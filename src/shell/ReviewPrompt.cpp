/*
 * Keeps the service's answer in pending_ so that the launch happens from Update and not inside the
 * callback.
 */
#include "shell/ReviewPrompt.h"

#include "platform/Log.h"
#include "platform/scene/Lifetime.h"
#include "shell/RatingGate.h"

namespace StandardModules {

void ReviewPrompt::ShowRatePopup() {
  gate_.AskLater();
  // A platform's service may answer after the prompt is gone.
  service_.RequestReviewFlow(platform::WhileAlive(*this, [this](std::optional<ReviewInfo> info, const std::string& error) {
    if (!error.empty() || !info) {
      platform::Log::Info(kTag, "review not requested: " + (error.empty() ? std::string("no review information") : error));
      return;
    }
    pending_ = std::move(info);
  }));
}

void ReviewPrompt::Update() {
  // An answer that comes while a flow is open waits in pending_ until launching_ clears.
  if (!pending_ || launching_) return;
  const ReviewInfo info = *pending_;
  pending_.reset();
  // Set before the call, so that a service finishing inside LaunchReviewFlow still leaves the flag
  // cleared.
  launching_ = true;
  service_.LaunchReviewFlow(info, platform::WhileAlive(*this, [this] { launching_ = false; }));
  gate_.AskLater();
}

}  // namespace StandardModules
