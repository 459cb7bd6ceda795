#include "ui/ActivityMark.h"

#include <utility>

namespace ui {
namespace {
std::function<void()>& Receiver() {
  static std::function<void()> receiver;
  return receiver;
}
}  // namespace

void ActivityMark::Install(std::function<void()> receiver) { Receiver() = std::move(receiver); }

void ActivityMark::Notify() {
  if (const auto& receiver = Receiver()) receiver();
}

}  // namespace ui
