#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The one way the game opens a file of its data folder. Whoever can write the folder can put
// anything under our names, so a file is used only when it is a regular file reached without a
// link (a FIFO blocks its opener, a device never ends, a link sends our writes elsewhere), it is
// read within a bound, and what the game creates is the player's alone, whatever the umask.
class DataFile {
 public:
  struct Text {
    enum class State { Missing, Read, Refused };
    State state = State::Missing;
    std::string text;     // when Read
    std::string refusal;  // when Refused: why, naming the file

    bool IsRead() const { return state == State::Read; }
    bool IsRefused() const { return state == State::Refused; }
  };

  // The whole file when it is a regular file of at most maxBytes. Never blocks on what it finds.
  static Text Read(const std::filesystem::path& path, std::size_t maxBytes);

  // Why the entry at path can't be used as a file of at most maxBytes; nothing when it can or is
  // missing. For files opened by a library (the store), which then opens them itself.
  static std::optional<std::string> Refusal(const std::filesystem::path& path, std::size_t maxBytes);

  // An open descriptor (close-on-exec) of the regular file at path, with flags such as O_RDWR or
  // O_WRONLY | O_APPEND; O_CREAT makes a missing one with mode 0600, and a file opened for writing
  // is made 0600. -1 when refused or failed, with why in `error`.
  static int Open(const std::filesystem::path& path, int flags, std::string& error);

  // As Open, but an entry that is no regular file (a link, a FIFO, a device, a folder) is first
  // moved aside as PATH.corrupt (then .corrupt-2, ...) and a fresh file made, with a log line
  // under tag: for files that hold nothing worth reading (logs, locks).
  static int OpenOrSetAside(const std::filesystem::path& path, int flags, const char* tag, std::string& error);

  // Moves the entry at path (a link itself, never its target) to its first free set-aside name,
  // logs why under tag, and returns the new name. Throws std::runtime_error when it can't.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, const std::string& why, const char* tag);
};

}  // namespace platform
