#pragma once

#include <optional>

#include "platform/world/Behaviour.h"
#include "shell/IInAppReviewService.h"

namespace StandardModules {

class RatingGate;

// The application object's review request: asked for when the gate opens after a completed
// game, it postpones the next prompt, asks the platform for a review flow and, on the frame after
// the information came, launches the flow and postpones again.
class ReviewPrompt : public platform::Behaviour {
 public:
  static constexpr const char* kTag = "ReviewPrompt";

  ReviewPrompt(RatingGate& gate, IInAppReviewService& service) : gate_(gate), service_(service) {}

  void ShowRatePopup();
  void Update() override;

  bool HasPendingReview() const { return pending_.has_value(); }
  bool IsLaunching() const { return launching_; }

 private:
  RatingGate& gate_;
  IInAppReviewService& service_;
  std::optional<ReviewInfo> pending_;
  bool launching_ = false;
};

}  // namespace StandardModules
