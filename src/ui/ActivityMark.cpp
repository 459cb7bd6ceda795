/*
 * Keeps a single receiver in a function-level ProcessValue, which Install replaces and Notify
 * calls; with an empty receiver Notify does nothing.
 */
#include "ui/ActivityMark.h"

#include <utility>

#include "platform/ProcessState.h"

namespace ui {
namespace {
std::function<void()>& Receiver() {
  static platform::ProcessValue<std::function<void()>> receiver;
  return receiver.Get();
}
}  // namespace

void ActivityMark::Install(std::function<void()> receiver) { Receiver() = std::move(receiver); }

void ActivityMark::Notify() {
  if (const auto& receiver = Receiver()) receiver();
}

}  // namespace ui
