/*
 * Keeps a mutex-guarded list of reset functions in order of registration and runs them in reverse
 * on request.
 */
#include "platform/ProcessState.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Entry {
  const void* key;
  std::function<void()> reset;
};

struct Registry {
  std::mutex mutex;
  std::vector<Entry> entries;
};

// Built on first use, so static objects in other files can register during start-up.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void process_state::Register(const void* key, std::function<void()> reset) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // A key seen before keeps its first reset; the new one is dropped.
  const bool known = std::any_of(registry.entries.begin(), registry.entries.end(),
                                 [key](const Entry& entry) { return entry.key == key; });
  if (!known) registry.entries.push_back({key, std::move(reset)});
}

void ResetProcessState() {
  // A copy: a reset may reach state that registers itself anew.
  std::vector<Entry> entries;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    entries = registry.entries;
  }
  // Runs with the mutex released, so a reset that calls Register does not deadlock.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->reset();
}

}  // namespace platform
