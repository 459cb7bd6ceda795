#include "platform/world/Dispatcher.h"

#include <utility>

namespace platform {

void Dispatcher::Post(Work work) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    wake = wake_;
  }
  if (wake) wake();
}

void Dispatcher::SetWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

std::vector<Dispatcher::Work> Dispatcher::TakeAll() {
  std::lock_guard lock(mutex_);
  return std::exchange(queue_, {});
}

std::size_t Dispatcher::Drain() {
  // The lock is released before any item runs, so an item can post without deadlocking.
  auto work = TakeAll();
  for (auto& item : work) item();
  return work.size();
}

std::size_t Dispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace platform
