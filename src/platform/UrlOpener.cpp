/*
 * Checks an address by its scheme and hands it to an external opener program. Web and mail
 * addresses pass a list of allowed prefixes and go on as given. A file address is decoded,
 * resolved on disk, compared with the configured folder and then encoded again from the resolved
 * path. Both ways end in Spawn, which starts the process and leaves the waiting to a detached
 * thread. A refusal or a failed start comes back as a Result with its reason.
 */
#include "platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "platform/Log.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kTag = "UrlOpener";

constexpr std::string_view kFileScheme = "file://";

// The prefix must be given in lower case, as only the text's characters are lowered. The text must
// be longer than the prefix, so a bare "mailto:" doesn't match.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

bool Unreserved(unsigned char c) {
  // Spelled out: isalnum follows the locale and could pass bytes of a multi-byte character.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of "file://" + escaped path; nullopt for a malformed escape, a zero byte, a host, a
// query or a fragment.
std::optional<std::string> DecodedFilePath(const std::string& address) {
  const std::string rest = address.substr(kFileScheme.size());
  if (rest.empty() || rest.front() != '/') return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '?' || c == '#') return std::nullopt;
    if (c != '%') {
      path.push_back(c);
      continue;
    }
    // A digit past the end counts as -1, so a trailing "%4" is malformed. "%20" gives 2 * 16 + 0 =
    // 32, a blank.
    const int high = i + 1 < rest.size() ? HexValue(rest[i + 1]) : -1;
    const int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    path.push_back(static_cast<char>(high * 16 + low));
    // The loop's own step passes the percent sign. Decoded bytes aren't looked at again, so
    // "%2541" becomes "%41" and not "A".
    i += 2;
  }
  return path;
}

// Both paths resolved: the file lies below the folder.
bool Within(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // Compares whole path components, not characters: for the folder /a/b, the file /a/bc/x differs
  // at "bc" and is outside. The folder itself fails too, as nothing of the file's path is left
  // over.
  const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return inFolder == folder.end() && inFile != file.end();
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& address) {
  return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://") ||
         StartsWithNoCase(address, "mailto:") || StartsWithNoCase(address, "appstream://");
}

std::string UrlOpener::PercentEncode(std::string_view text, std::string_view alsoKept) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Without the unsigned step, a byte such as 0xE9 could be negative as a char and print as a
    // longer, sign-extended number.
    const auto byte = static_cast<unsigned char>(c);
    if (Unreserved(byte) || alsoKept.find(c) != std::string_view::npos) {
      out.push_back(c);
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      out += hex;
    }
  }
  return out;
}

std::string UrlOpener::FileAddress(const std::filesystem::path& file) {
  return std::string(kFileScheme) + PercentEncode(file.string(), "/");
}

std::filesystem::path UrlOpener::CheckedFile(const std::string& address, std::string& error) const {
  if (fileFolder_.empty()) {
    error = "no file address is opened: " + address;
    return {};
  }
  const std::optional<std::string> path = DecodedFilePath(address);
  if (!path) {
    error = "not a plain file address: " + address;
    return {};
  }
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::canonical(*path, ec);
  // The folder is resolved as well, because a link in its path would make the components differ
  // from those of the resolved file. It is skipped after a failure, so that the first error stays
  // in ec.
  const std::filesystem::path folder = ec ? std::filesystem::path{} : std::filesystem::canonical(fileFolder_, ec);
  if (ec || !Within(file, folder) || !std::filesystem::is_regular_file(file, ec)) {
    error = "not a file of the game's own: " + address;
    return {};
  }
  return file;
}

UrlOpener::Result UrlOpener::Open(const std::string& address) const {
  if (address.empty()) return {false, "empty address"};
  // Must come before IsAllowed, which doesn't know the file scheme and would refuse the address.
  if (StartsWithNoCase(address, kFileScheme)) {
    std::string error;
    const std::filesystem::path file = CheckedFile(address, error);
    if (file.empty()) return {false, error};
    // The opener gets the resolved file, so no link can change what it opens after the check.
    return Spawn(FileAddress(file));
  }
  if (!IsAllowed(address)) return {false, "not an http, https, mailto or appstream address: " + address};
  return Spawn(address);
}

UrlOpener::Result UrlOpener::Spawn(const std::string& address) const {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener must not read the game's terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

  // posix_spawnp wants argv as pointers to non-const characters, so the strings are copied into
  // locals that can lend their buffers.
  std::string program = program_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH. The error comes back as the return value, not in errno, hence
  // strerror(rc) below.
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::string error = "can't start " + program_ + ": " + std::strerror(rc);
    Log::Warning(kTag, error);
    return {false, error};
  }
  // Reap the opener so that it doesn't stay a zombie; some openers wait for the browser.
  std::thread([pid] {
    // The pid is captured by value, as this thread outlives the call.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log::Info(kTag, "opening " + address);
  // Success means that the opener was started; its exit status isn't looked at.
  return {true, ""};
}

}  // namespace platform
