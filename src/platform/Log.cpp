/*
 * Sends log lines to stderr, an optional file and the listeners, all from one process-wide state
 * behind one mutex. Write formats and writes a line under the mutex, then calls a copy of the
 * listeners after letting go. OpenFile closes the old file and installs the new one in two
 * separate locked steps. LogCapture is a listener that registers when built and leaves when
 * destroyed.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>

#include "platform/DataFile.h"

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel stderrLevel = LogLevel::Warning;
  std::FILE* file = nullptr;
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  auto& s = State();
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    std::string line = std::string("[") + LogLevelName(level) + "] ";
    if (!tag.empty()) line.append(tag).append(" ");
    line.append(message);
    // The level limits stderr alone; the file and the listeners get lines of any level, as in
    // "[debug] Device text".
    if (level >= s.stderrLevel) std::cerr << line << '\n';
    if (s.file) {
      std::fputs(line.c_str(), s.file);
      std::fputc('\n', s.file);
      // Flushed per line, so the line isn't lost in the buffer if the process dies.
      std::fflush(s.file);
    }
    // The copy also lets a listener add or remove listeners without disturbing the loop below.
    listeners = s.listeners;
  }
  // Listeners run outside the lock so that they may log themselves.
  for (auto& [id, listener] : listeners) listener(level, tag, message);
}

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().stderrLevel = level;
}

bool Log::OpenFile(const std::string& path) {
  auto& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Until a new file is installed, lines skip the file.
    s.file = nullptr;
  }
  if (path.empty()) return true;
  // Opened outside the lock: setting a planted entry aside logs.
  std::string error;
  const int fd = DataFile::OpenOrSetAside(path, O_WRONLY | O_APPEND | O_CREAT, "Log", error);
  if (fd < 0) {
    Write(LogLevel::Warning, "Log", error);
    return false;
  }
  std::FILE* file = fdopen(fd, "a");
  // fdopen takes over the descriptor only when it succeeds.
  if (!file) {
    ::close(fd);
    return false;
  }
  std::lock_guard lock(s.mutex);
  s.file = file;
  return true;
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
}

LogCapture::LogCapture()
    : id_(Log::AddListener([this](LogLevel level, std::string_view tag, std::string_view message) {
        lines_.push_back({level, std::string(tag), std::string(message)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
  for (const auto& line : lines_) {
    // The joined form lets a search text span the tag and the message.
    if (line.level >= atLeast && (line.message.find(text) != std::string::npos ||
                                  (line.tag + " " + line.message).find(text) != std::string::npos))
      return true;
  }
  return false;
}

}  // namespace platform
