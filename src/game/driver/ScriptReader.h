#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace game {

// Reads a play script from a file descriptor one line at a time, within bounds: a line longer
// than kMaxLine is reported as too long and skipped without being kept, so an endless line costs
// no memory. Blank lines and '#' comments are skipped; lines come trimmed.
class ScriptReader {
 public:
  static constexpr std::size_t kMaxLine = 4096;

  struct Line {
    int number = 0;  // in the file, blank lines and comments counted
    std::string text;
    bool tooLong = false;
  };

  // Reads from fd, which stays the caller's.
  explicit ScriptReader(int fd) : fd_(fd) {}

  // The next line, or nullopt at the end of the input or on a read error.
  std::optional<Line> Next();
  // Whether the input ended in a read error rather than at its end; the reason is in Error().
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  // The next byte, or -1 at the end (or on an error).
  int Get();

  int fd_;
  char buffer_[4096];
  std::size_t size_ = 0;
  std::size_t at_ = 0;
  bool ended_ = false;
  int number_ = 0;
  std::string error_;
};

}  // namespace game
