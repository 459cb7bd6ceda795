#include "storage/AfterLoadingSteps.h"

#include <vector>

#include "platform/ProcessState.h"

namespace storage {
namespace {
std::vector<std::function<void()>>& Steps() {
  static platform::ProcessValue<std::vector<std::function<void()>>> steps;
  return steps.Get();
}
}  // namespace

void AfterLoadingSteps::Register(std::function<void()> step) { Steps().push_back(std::move(step)); }

void AfterLoadingSteps::RunAll() {
  // A step may register another; that one waits for the next round.
  auto steps = std::move(Steps());
  Steps().clear();
  for (auto& step : steps) step();
}

std::size_t AfterLoadingSteps::Pending() { return Steps().size(); }

void AfterLoadingSteps::Clear() { Steps().clear(); }

}  // namespace storage
