/*
 * Passes an experiment lookup, default included, to the application object and returns its answer.
 */
#include "game/ShellExperimentValues.h"

#include "shell/VekoGameManager.h"

namespace game {

int ShellExperimentValues::GetExperimentValue(const std::string& name, int defaultValue) const {
  return manager_.GetExperimentValue(name, defaultValue);
}

}  // namespace game
