#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"

namespace storage {

// The names of the window templates the pop-up manager can open. One shared instance, loaded
// from the "WindowsSettings" resource on first use.
class WindowSettings : public platform::AbstractSingleton<WindowSettings> {
 public:
  std::vector<std::string> templates;

  bool Has(const std::string& name) const;
  // The template's name; raises AssetNotFound ("Asset can't found") for one the package lacks.
  const std::string& Template(const std::string& name) const;

  // Raises AssetNotFound when the resource is missing or unreadable.
  static WindowSettings& instance() { return Instance(); }

 private:
  void init() override;
};

}  // namespace storage
