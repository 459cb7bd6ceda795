/*
 * Keeps one process-wide pointer to the source of experiment values and passes reads on to it;
 * while that pointer is null, a read returns the caller's default.
 */
#include "storage/ExperimentValues.h"

#include "platform/ProcessState.h"

namespace storage {
namespace {
const IExperimentValues*& Source() {
  static platform::ProcessValue<const IExperimentValues*> source{nullptr};
  return source.Get();
}
}  // namespace

void ExperimentValues::Install(const IExperimentValues* source) { Source() = source; }

int ExperimentValues::Get(const std::string& name, int defaultValue) {
  const IExperimentValues* source = Source();
  return source ? source->GetExperimentValue(name, defaultValue) : defaultValue;
}

}  // namespace storage
