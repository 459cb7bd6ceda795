#pragma once

#include <string>
#include <vector>

namespace ui {

// The pages of the manual: their templates, titles and texts.
struct ManualPage {
  std::string templateName;
  std::string title;
  std::string text;
};

class ManualPages {
 public:
  static const std::vector<ManualPage>& All();
  // nullptr for a template that is no manual page.
  static const ManualPage* Find(const std::string& templateName);
};

}  // namespace ui
