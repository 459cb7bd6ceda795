/*
 * Done stays false until Start has stored a load to follow.
 */
#include "shell/Splash.h"

#include "platform/world/SceneManager.h"

namespace shell {

void Splash::Start() { load_ = scenes_.LoadSceneAsync(next_); }

bool Splash::Done() const { return load_ && load_->IsDone(); }

}  // namespace shell
