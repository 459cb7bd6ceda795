#pragma once

#include <functional>
#include <optional>
#include <string>

namespace StandardModules {

// What the platform hands back for one review flow.
struct ReviewInfo {
  std::string token;
};

// The platform's in-app review: request the flow's information, then launch the flow with it.
// Answers may come later, on the main thread.
class IInAppReviewService {
 public:
  using RequestDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;

  virtual ~IInAppReviewService() = default;
  virtual void RequestReviewFlow(RequestDone done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

// The desktop has no in-app review: every request answers at once that the service is absent.
class DesktopInAppReview final : public IInAppReviewService {
 public:
  static constexpr const char* kUnavailable = "no in-app review service on the desktop";
  void RequestReviewFlow(RequestDone done) override { done(std::nullopt, kUnavailable); }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override { done(); }
};

}  // namespace StandardModules
