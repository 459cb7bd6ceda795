#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace platform {

// A count of the changes to anything a scene draws (a node's place, size, colour, tree or
// components; a drawable's content; a sprite; a screen size), in every world of the process. A
// host that finds the count where it was after the last frame it drew knows the picture is the
// same without walking the scene; a change in another world only costs it a look.
class SceneRevision {
 public:
  static std::uint64_t Now() { return count_.load(std::memory_order_relaxed); }
  static void Bump() { count_.fetch_add(1, std::memory_order_relaxed); }

  // Sets a drawn field, counting a change only when the value differs.
  template <typename T, typename U>
  static void Set(T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    Bump();
  }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace platform
