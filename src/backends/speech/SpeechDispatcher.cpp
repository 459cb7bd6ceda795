#include "backends/speech/SpeechDispatcher.h"

#include <libspeechd.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <cstdlib>
#include <utility>

#include "backends/sdl/SystemLeakScope.h"
#include "platform/Log.h"

namespace backends {
namespace {

constexpr const char* kTag = "Speech";

// SSIP ends a message at a line holding a lone dot; the game's texts are one line each.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

}  // namespace

struct SpeechDispatcher::Core {
  struct Message {
    std::string text;
    std::string language;
  };

  explicit Core(std::string path) : socketPath(std::move(path)) {}
  ~Core() {
    if (connection) spd_close(connection);
  }
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  void Run();
  // Connects on first use; false when the service can't be reached.
  bool Connect();
  void Hand(const Message& message);
  void Cancel();
  void Close();
  void Drop(const std::string& why);

  const std::string socketPath;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<Message> pending;
  bool silence = false;
  bool stop = false;
  bool working = false;
  bool finished = false;
  bool unavailable = false;
  bool logged = false;
  int delivered = 0;
  // Touched by the worker alone.
  SPDConnection* connection = nullptr;
  std::string language;
};

SpeechDispatcher::SpeechDispatcher(std::string socketPath) : core_(std::make_shared<Core>(std::move(socketPath))) {
  worker_ = std::thread([core = core_] { core->Run(); });
}

SpeechDispatcher::~SpeechDispatcher() {
  std::unique_lock lock(core_->mutex);
  core_->stop = true;
  core_->wake.notify_all();
  const bool done = core_->idle.wait_for(lock, std::chrono::seconds(2), [this] { return core_->finished; });
  lock.unlock();
  // A service that stopped answering must not hold the game's quit.
  if (done) worker_.join();
  else worker_.detach();
}

void SpeechDispatcher::Say(const std::string& text, const std::string& language) {
  {
    std::lock_guard lock(core_->mutex);
    if (core_->unavailable || text.empty()) return;
    core_->pending = Core::Message{OneLine(text), language};
    core_->silence = false;
  }
  core_->wake.notify_all();
}

void SpeechDispatcher::Silence() {
  {
    std::lock_guard lock(core_->mutex);
    if (core_->unavailable) return;
    core_->pending.reset();
    core_->silence = true;
  }
  core_->wake.notify_all();
}

bool SpeechDispatcher::WaitIdle(double seconds) {
  std::unique_lock lock(core_->mutex);
  return core_->idle.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return !core_->working && !core_->pending && !core_->silence; });
}

int SpeechDispatcher::Delivered() const {
  std::lock_guard lock(core_->mutex);
  return core_->delivered;
}

bool SpeechDispatcher::Unavailable() const {
  std::lock_guard lock(core_->mutex);
  return core_->unavailable;
}

void SpeechDispatcher::Core::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return stop || pending || silence; });
    if (stop) break;
    const std::optional<Message> message = std::exchange(pending, std::nullopt);
    const bool silenced = std::exchange(silence, false);
    working = true;
    lock.unlock();
    // Silence alone never starts the service: there is nothing to stop before the first message.
    if (message && Connect()) Hand(*message);
    else if (!message && silenced && connection) Cancel();
    lock.lock();
    working = false;
    idle.notify_all();
  }
  finished = true;
  idle.notify_all();
}

bool SpeechDispatcher::Core::Connect() {
  if (connection) return true;
  {
    std::lock_guard lock(mutex);
    if (unavailable) return false;
  }
  char* error = nullptr;
  SPDConnection* opened = nullptr;
  // The library keeps a few bytes of its address lookup for the process's life.
  const SystemLeakScope libraryMemory;
  if (socketPath.empty()) {
    // Only the desktop's own service is started on demand: a service named in SPEECHD_ADDRESS
    // is someone's on purpose (a test's, a remote one), and a stand-in of ours must not take it.
    const bool named = std::getenv("SPEECHD_ADDRESS") != nullptr;
    opened = spd_open2("freecell", "game", nullptr, SPD_MODE_SINGLE, nullptr, named ? 0 : 1, &error);
  } else {
    // A service of the caller's own: never start or reach another.
    SPDConnectionAddress address{};
    address.method = SPD_METHOD_UNIX_SOCKET;
    std::string path = socketPath;
    address.unix_socket_name = path.data();
    opened = spd_open2("freecell", "game", nullptr, SPD_MODE_SINGLE, &address, 0, &error);
  }
  if (!opened) {
    Drop(error ? error : "no answer");
    std::free(error);
    return false;
  }
  std::free(error);
  // Every answer is awaited a few seconds at most: a service that hangs is one that is gone.
  const timeval limit{3, 0};
  setsockopt(opened->socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(opened->socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  connection = opened;
  language.clear();
  return true;
}

void SpeechDispatcher::Core::Hand(const Message& message) {
  bool taken = true;
  if (message.language != language && !message.language.empty()) {
    taken = spd_set_language(connection, message.language.c_str()) == 0;
    if (taken) language = message.language;
  }
  // Text priority: the service drops an older text of ours when a newer one comes, and the
  // cancel stops the one being said at once.
  if (taken) taken = spd_cancel(connection) == 0 && spd_say(connection, SPD_TEXT, message.text.c_str()) >= 0;
  if (!taken) {
    Close();
    Drop("the service stopped answering");
    return;
  }
  std::lock_guard lock(mutex);
  ++delivered;
}

void SpeechDispatcher::Core::Cancel() {
  if (spd_cancel(connection) == 0) return;
  Close();
  Drop("the service stopped answering");
}

void SpeechDispatcher::Core::Close() {
  spd_close(connection);
  connection = nullptr;
}

void SpeechDispatcher::Core::Drop(const std::string& why) {
  bool first = false;
  {
    std::lock_guard lock(mutex);
    unavailable = true;
    pending.reset();
    first = !std::exchange(logged, true);
  }
  if (first) platform::Log::Warning(kTag, "no speech service, spoken feedback stays silent: " + why);
}

}  // namespace backends
