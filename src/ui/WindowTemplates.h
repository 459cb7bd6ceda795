#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {
class Node;
}

namespace ui {

// The C++ builders of the window templates, by template name. A builder fills the empty window
// node it is given (already named after the template, sized to the holder) with its subtree.
class WindowTemplates {
 public:
  using Builder = std::function<void(platform::Node& window)>;

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  const Builder* Find(const std::string& name) const;

  // Our own windows: statistics, manual and its pages, dialog, input, collection, result, win, menu.
  void RegisterBuiltIn();

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace ui
