#pragma once

#include <string>

namespace platform {
class Node;
}

namespace ui {

// The manual: a list of its pages, and one window per page.
class ManualScreen {
 public:
  static void BuildTemplate(platform::Node& window);
  static void BuildPage(platform::Node& window, const std::string& templateName);
  // The review entry: the review pop-up in its plain form, when the game offers one.
  static void OnReviewApp();

 private:
  // A page's panel for the canvas of now: wide and short in landscape, tall upright.
  static void BuildPageView(platform::Node& window, const std::string& templateName);
};

}  // namespace ui
