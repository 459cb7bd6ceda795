#pragma once

#include <string>

namespace platform {

// Opens a web or mail address with the desktop's opener. The address goes to the opener as one
// argument of a direct exec, never through a shell, so no character in it can run anything.
class UrlOpener {
 public:
  struct Result {
    bool opened = false;
    std::string error;
    explicit operator bool() const { return opened; }
  };

  explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // Starts the opener and returns; the opener's exit is collected in the background.
  Result Open(const std::string& address) const;

  // Only http, https, mailto and appstream (the software centre's page) addresses are opened.
  static bool IsAllowed(const std::string& address);

 private:
  std::string program_;
};

}  // namespace platform
