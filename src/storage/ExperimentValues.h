#pragma once

#include <string>

namespace storage {

// Where the settings read remote experiment values. The app shell installs its source once the
// remote configuration is up; until then every read gives the caller's default.
class IExperimentValues {
 public:
  virtual ~IExperimentValues() = default;
  virtual int GetExperimentValue(const std::string& name, int defaultValue) const = 0;
};

class ExperimentValues {
 public:
  static void Install(const IExperimentValues* source);
  static int Get(const std::string& name, int defaultValue);
};

}  // namespace storage
