#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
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
    if (!std::filesystem::exists(socket_)) {
      why_ = "speech-dispatcher opened no socket in 5 s";
    } else if (!Answers()) {
      why_ = "speech-dispatcher does not answer on its socket";
    }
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

  // A service loaded beyond its means may open its socket and never answer: one SSIP command,
  // its reply awaited five seconds at most.
  bool Answers() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_.c_str());
    const timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    bool answered = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      const std::string hello = "SET SELF CLIENT_NAME test:probe:main\r\n";
      char reply[64] = {};
      answered = write(fd, hello.data(), hello.size()) == static_cast<ssize_t>(hello.size()) &&
                 read(fd, reply, sizeof reply - 1) > 0 && std::string(reply).rfind("208", 0) == 0;
    }
    close(fd);
    return answered;
  }

  platform::testing::TempFolder folder_;
  std::string socket_;
  std::string why_;
  pid_t pid_ = -1;
};

}  // namespace backends::testing
