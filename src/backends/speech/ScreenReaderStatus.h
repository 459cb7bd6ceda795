#pragma once

#include <string>

namespace backends {

// Whether the desktop's screen reader runs, as the accessibility bus tells it on the session bus
// (org.a11y.Bus, property ScreenReaderEnabled of org.a11y.Status). The question starts no
// service: a desktop without the accessibility bus has no screen reader running.
class ScreenReaderStatus {
 public:
  // How long the bus may take to answer.
  static constexpr unsigned kTimeoutMs = 500;

  // busAddress: the session bus to ask; empty: the user's own.
  static bool Enabled(const std::string& busAddress = {});
};

}  // namespace backends
