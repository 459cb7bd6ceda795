#include "backends/speech/SpeechDispatcher.h"

#include <libspeechd.h>

#include <chrono>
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

struct SpeechDispatcher::Connection {
  explicit Connection(SPDConnection* value) : value(value) {}
  ~Connection() { spd_close(value); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  SPDConnection* value;
};

SpeechDispatcher::SpeechDispatcher(std::string socketPath) : socketPath_(std::move(socketPath)) {
  worker_ = std::thread([this] { Run(); });
}

SpeechDispatcher::~SpeechDispatcher() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SpeechDispatcher::Say(const std::string& text, const std::string& language) {
  {
    std::lock_guard lock(mutex_);
    if (unavailable_ || text.empty()) return;
    pending_ = Message{OneLine(text), language};
    silence_ = false;
  }
  wake_.notify_all();
}

void SpeechDispatcher::Silence() {
  {
    std::lock_guard lock(mutex_);
    if (unavailable_) return;
    pending_.reset();
    silence_ = true;
  }
  wake_.notify_all();
}

bool SpeechDispatcher::WaitIdle(double seconds) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                        [this] { return !working_ && !pending_ && !silence_; });
}

int SpeechDispatcher::Delivered() const {
  std::lock_guard lock(mutex_);
  return delivered_;
}

bool SpeechDispatcher::Unavailable() const {
  std::lock_guard lock(mutex_);
  return unavailable_;
}

void SpeechDispatcher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || pending_ || silence_; });
    if (stop_) return;
    const std::optional<Message> message = std::exchange(pending_, std::nullopt);
    const bool silence = std::exchange(silence_, false);
    working_ = true;
    lock.unlock();
    // Silence alone never starts the service: there is nothing to stop before the first message.
    if (message && Connect()) Hand(*message);
    else if (!message && silence && connection_) Cancel();
    lock.lock();
    working_ = false;
    idle_.notify_all();
  }
}

bool SpeechDispatcher::Connect() {
  if (connection_) return true;
  {
    std::lock_guard lock(mutex_);
    if (unavailable_) return false;
  }
  char* error = nullptr;
  SPDConnection* opened = nullptr;
  // The library keeps a few bytes of its address lookup for the process's life.
  const SystemLeakScope libraryMemory;
  if (socketPath_.empty()) {
    // Only the desktop's own service is started on demand: a service named in SPEECHD_ADDRESS
    // is someone's on purpose (a test's, a remote one), and a stand-in of ours must not take it.
    const bool named = std::getenv("SPEECHD_ADDRESS") != nullptr;
    opened = spd_open2("freecell", "game", nullptr, SPD_MODE_SINGLE, nullptr, named ? 0 : 1, &error);
  } else {
    // A service of the caller's own: never start or reach another.
    SPDConnectionAddress address{};
    address.method = SPD_METHOD_UNIX_SOCKET;
    std::string path = socketPath_;
    address.unix_socket_name = path.data();
    opened = spd_open2("freecell", "game", nullptr, SPD_MODE_SINGLE, &address, 0, &error);
  }
  if (!opened) {
    Drop(error ? error : "no answer");
    std::free(error);
    return false;
  }
  std::free(error);
  connection_ = std::make_unique<Connection>(opened);
  language_.clear();
  return true;
}

void SpeechDispatcher::Hand(const Message& message) {
  bool taken = true;
  if (message.language != language_ && !message.language.empty()) {
    taken = spd_set_language(connection_->value, message.language.c_str()) == 0;
    if (taken) language_ = message.language;
  }
  // Text priority: the service drops an older text of ours when a newer one comes, and the
  // cancel stops the one being said at once.
  if (taken) taken = spd_cancel(connection_->value) == 0 && spd_say(connection_->value, SPD_TEXT, message.text.c_str()) >= 0;
  if (!taken) {
    connection_.reset();
    Drop("the service stopped answering");
    return;
  }
  std::lock_guard lock(mutex_);
  ++delivered_;
}

void SpeechDispatcher::Cancel() {
  if (spd_cancel(connection_->value) == 0) return;
  connection_.reset();
  Drop("the service stopped answering");
}

void SpeechDispatcher::Drop(const std::string& why) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    unavailable_ = true;
    pending_.reset();
    first = !std::exchange(logged_, true);
  }
  if (first) platform::Log::Warning(kTag, "no speech service, spoken feedback stays silent: " + why);
}

}  // namespace backends
