#pragma once

#include <string>
#include <vector>

namespace ui {

// The pages of the manual: their templates, titles and texts.
struct ManualPage {
  std::string templateName;
  std::string title;
  std::string text;

  // The tags of the title and the text in the string tables ("txtRulePrefTitle").
  std::string TitleTag() const { return "txt" + templateName + "Title"; }
  std::string TextTag() const { return "txt" + templateName + "Text"; }
};

class ManualPages {
 public:
  static const std::vector<ManualPage>& All();
  // nullptr for a template that is no manual page.
  static const ManualPage* Find(const std::string& templateName);
};

}  // namespace ui
