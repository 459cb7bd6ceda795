#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// The game's log: every line has a level and the module tag that wrote it. Lines go to stderr
// (from the minimum level up) and, once a file is opened, to the log file in the data folder.
// Listeners see every line; tests use them to assert on what was logged.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

  static void Write(LogLevel level, std::string_view tag, std::string_view message);
  static void Debug(std::string_view tag, std::string_view message) { Write(LogLevel::Debug, tag, message); }
  static void Info(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
  static void Warning(std::string_view tag, std::string_view message) { Write(LogLevel::Warning, tag, message); }
  static void Error(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }

  static void SetStderrLevel(LogLevel level);
  // Appends to this file from now on; an empty path closes it. Returns false when it can't be opened.
  static bool OpenFile(const std::string& path);

  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

// Collects log lines while it lives; for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<Line> lines_;
};

}  // namespace platform
