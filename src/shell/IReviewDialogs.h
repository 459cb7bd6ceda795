#pragma once

#include <functional>
#include <string>
#include <vector>

namespace StandardModules {

// One button of the review dialog: caption, picture index (0, 1 or 2) and action.
struct ReviewButton {
  std::string name;
  int color = 0;
  std::function<void()> action;
};

// The window stack as the rate-us pop-up uses it; the game's assembly implements it.
class IReviewDialogs {
 public:
  virtual ~IReviewDialogs() = default;
  virtual bool IsReviewDialogShowing() const = 0;
  virtual void ShowReviewDialog(const std::string& title, const std::string& text,
                                const std::vector<ReviewButton>& buttons) = 0;
  virtual void CloseReviewDialog() = 0;
};

}  // namespace StandardModules
