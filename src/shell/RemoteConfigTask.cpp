/*
 * Ends a task before handing it out, by filling a local promise.
 */
#include "shell/RemoteConfigTask.h"

namespace shell {

RemoteConfigTask RemoteConfigTask::Done(Outcome outcome) {
  std::promise<Outcome> promise;
  promise.set_value(std::move(outcome));
  return RemoteConfigTask(promise.get_future().share());
}

}  // namespace shell
