/*
 * Hands out numbered, trimmed script lines: Next() assembles each from single bytes that Get()
 * takes from a buffer, refilled with read() when it runs dry.
 */
#include "game/driver/ScriptReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace game {
namespace {

std::string Trim(const std::string& line) {
  const auto begin = line.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

}  // namespace

int ScriptReader::Get() {
  while (at_ == size_) {
    if (ended_) return -1;
    const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = std::strerror(errno);
    if (got <= 0) {
      ended_ = true;
      return -1;
    }
    size_ = static_cast<std::size_t>(got);
    at_ = 0;
  }
  // The unsigned cast keeps byte 0xFF at 255, so it can't be mistaken for the -1 that marks the
  // end.
  return static_cast<unsigned char>(buffer_[at_++]);
}

std::optional<ScriptReader::Line> ScriptReader::Next() {
  for (;;) {
    Line line;
    int c = Get();
    if (c < 0) return std::nullopt;
    line.number = ++number_;
    // The end of input closes a line as a newline does, so a last line without one still comes
    // back.
    for (; c >= 0 && c != '\n'; c = Get()) {
      if (line.text.size() < kMaxLine) {
        line.text.push_back(static_cast<char>(c));
      } else {
        line.tooLong = true;
      }
    }
    if (line.tooLong) {
      line.text.clear();
      return line;
    }
    line.text = Trim(line.text);
    if (!line.text.empty() && line.text[0] != '#') return line;
  }
}

}  // namespace game
