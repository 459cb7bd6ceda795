#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace platform {

// The exception boundary of the frame loop: runs f, and if it throws, writes the message to the
// error log and returns false so the frame carries on.
template <typename F>
bool Guarded(std::string_view what, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error("World", std::string("Exception in ").append(what).append(": ").append(e.what()));
  } catch (...) {
    Log::Error("World", std::string("Unknown exception in ").append(what));
  }
  return false;
}

}  // namespace platform
