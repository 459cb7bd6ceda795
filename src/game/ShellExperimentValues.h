#pragma once

#include "storage/ExperimentValues.h"

namespace shell {
class VekoGameManager;
}

namespace game {

// The settings' and the controller's experiment reads, answered by the application object.
class ShellExperimentValues : public storage::IExperimentValues {
 public:
  explicit ShellExperimentValues(const shell::VekoGameManager& manager) : manager_(manager) {}
  int GetExperimentValue(const std::string& name, int defaultValue) const override;

 private:
  const shell::VekoGameManager& manager_;
};

}  // namespace game
