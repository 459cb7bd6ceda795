#include "platform/world/SceneLoad.h"

namespace platform {
namespace {
// Where a load stands while its activation is held (as game engines report it).
constexpr float kLoadedShare = 0.9f;
}  // namespace

float SceneLoad::Progress() const {
  if (done_) return 1.0f;
  if (steps_ <= 0) return kLoadedShare;
  return kLoadedShare * static_cast<float>(stepsDone_) / static_cast<float>(steps_);
}

}  // namespace platform
