#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace backends::testing {

// A speech-dispatcher of the test's own: its configuration, socket, runtime folder and home in a
// temporary folder, the dummy output module speaking into libao's null device. It never reaches
// the machine's speech service or sound server. Started() is false where it can't start (no
// speech-dispatcher installed, or a sandbox that refuses it); the test then skips.
class PrivateSpeechService {
 public:
  PrivateSpeechService() {
    const auto& root = folder_.Path();
    for (const char* sub : {"config", "run", "log", "home"}) std::filesystem::create_directories(root / sub);
    // The log at its most detailed level names each text the service took and its language.
    platform::testing::WriteFile(root / "config" / "speechd.conf",
                                 "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                                 "DefaultModule dummy\n"
                                 "AudioOutputMethod \"libao\"\n"
                                 "LogLevel 5\n");
    platform::testing::WriteFile(root / "home" / ".libao", "default_driver=null\n");
    socket_ = (root / "run" / "speechd.sock").string();
    std::vector<std::string> env{"HOME=" + (root / "home").string(), "XDG_RUNTIME_DIR=" + (root / "run").string(),
                                 "XDG_CONFIG_HOME=" + (root / "config").string(),
                                 "XDG_CACHE_HOME=" + (root / "home").string(), "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                 "PATH=/usr/local/bin:/usr/bin:/bin"};
    std::vector<std::string> args{"speech-dispatcher", "--run-single",  "--timeout", "0",
                                  "--communication-method", "unix_socket", "--socket-path", socket_,
                                  "--config-dir", (root / "config").string(), "--log-dir", (root / "log").string(),
                                  "--pid-file", (root / "run" / "speechd.pid").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = (root / "log" / "stdout.txt").string();
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      pid_ = -1;
      why_ = "speech-dispatcher can't be run";
      return;
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(socket_); ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        why_ = "speech-dispatcher stopped at start: " + platform::testing::ReadFile(output);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!std::filesystem::exists(socket_)) why_ = "speech-dispatcher opened no socket in 5 s";
  }
  ~PrivateSpeechService() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  PrivateSpeechService(const PrivateSpeechService&) = delete;
  PrivateSpeechService& operator=(const PrivateSpeechService&) = delete;

  bool Started() const { return why_.empty(); }
  const std::string& WhyNot() const { return why_; }
  const std::string& Socket() const { return socket_; }

  // The texts the service took to speak, oldest first, as its log names them.
  std::vector<std::string> Heard() const { return LogValues("Incoming text: |<speak>", "</speak>|"); }
  // The languages it was asked to speak in, as it passed them to the output module.
  std::vector<std::string> Languages() const { return LogValues("language=", ""); }

  // Waits up to five seconds until the service has passed this language to its output module,
  // which it does a moment after it took the text.
  bool WaitLanguage(const std::string& language) const {
    for (int i = 0; i < 100; ++i) {
      for (const auto& l : Languages()) {
        if (l == language) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Waits up to five seconds until the service has taken `count` texts.
  std::vector<std::string> WaitHeard(std::size_t count) const {
    for (int i = 0; i < 100 && Heard().size() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Heard();
  }

 private:
  std::vector<std::string> LogValues(const std::string& before, const std::string& after) const {
    std::ifstream in(folder_.Path() / "log" / "speech-dispatcher.log");
    std::vector<std::string> values;
    for (std::string line; std::getline(in, line);) {
      const auto at = line.find(before);
      if (at == std::string::npos) continue;
      std::string value = line.substr(at + before.size());
      if (!after.empty()) {
        const auto end = value.rfind(after);
        if (end == std::string::npos) continue;
        value.resize(end);
      }
      values.push_back(value);
    }
    return values;
  }

  platform::testing::TempFolder folder_;
  std::string socket_;
  std::string why_;
  pid_t pid_ = -1;
};

}  // namespace backends::testing
