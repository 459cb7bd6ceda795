#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  // With a folder, file addresses of regular files inside it (after resolving links and "..")
  // are opened too; without one, no file address is.
  explicit UrlOpener(std::string program = "xdg-open", std::filesystem::path fileFolder = {})
      : program_(std::move(program)), fileFolder_(std::move(fileFolder)) {}

  // Starts the opener and returns; the opener's exit is collected in the background.
  Result Open(const std::string& address) const;

  // Only http, https, mailto and appstream (the software centre's page) addresses are opened
  // (file addresses are checked against the folder by Open).
  static bool IsAllowed(const std::string& address);

  // The file address of an absolute path, every byte but the unreserved ones and "/" escaped.
  static std::string FileAddress(const std::filesystem::path& file);
  // RFC 3986 percent-encoding: every byte but the unreserved ones (and those in alsoKept)
  // becomes %XX, so a blank is %20 and a plus sign %2B.
  static std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});

 private:
  // The file an address names when it is a regular file inside the folder; empty otherwise,
  // with the reason.
  std::filesystem::path CheckedFile(const std::string& address, std::string& error) const;
  Result Spawn(const std::string& address) const;

  std::string program_;
  std::filesystem::path fileFolder_;
};

}  // namespace platform
