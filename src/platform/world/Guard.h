#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace platform {

// The exception boundary of the frame loop: runs f, and if it throws, writes the message to the
// error log and returns false so the frame carries on. The text naming the failed call
// ("Update of Card") is only put together when something failed: this runs for every behaviour
// in every frame.
template <typename F>
bool Guarded(std::string_view what, std::string_view subject, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    std::string line = std::string("Exception in ").append(what);
    if (!subject.empty()) line.append(" of ").append(subject);
    Log::Error("World", line.append(": ").append(e.what()));
  } catch (...) {
    std::string line = std::string("Unknown exception in ").append(what);
    if (!subject.empty()) line.append(" of ").append(subject);
    Log::Error("World", line);
  }
  return false;
}

template <typename F>
bool Guarded(std::string_view what, F&& f) noexcept {
  return Guarded(what, std::string_view{}, std::forward<F>(f));
}

}  // namespace platform
