#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/ISpeech.h"

namespace backends {

// The game's voice through speech-dispatcher. Connecting may start the service, which takes a
// moment, so a worker thread connects and hands the messages over; the game's thread only
// leaves the newest message for it. A message not yet handed over when a newer one comes is
// dropped, one being said is cancelled: speech follows play instead of queueing behind it.
// Without a service it logs one line and says nothing more.
class SpeechDispatcher : public platform::ISpeech {
 public:
  // socketPath: the service's socket; empty: the desktop's own, the user's socket started on
  // demand as screen readers start it, or the one SPEECHD_ADDRESS names, never started.
  explicit SpeechDispatcher(std::string socketPath = {});
  ~SpeechDispatcher() override;
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

  void Say(const std::string& text, const std::string& language) override;
  void Silence() override;

  // Waits until every message given so far was handed over or dropped; false after the limit.
  bool WaitIdle(double seconds);
  // Messages the service took.
  int Delivered() const;
  // The service could not be reached; nothing more is tried.
  bool Unavailable() const;

 private:
  // The library's connection, whose type can't be named ahead.
  struct Connection;
  struct Message {
    std::string text;
    std::string language;
  };

  void Run();
  // Connects on first use; false when the service can't be reached.
  bool Connect();
  void Hand(const Message& message);
  void Cancel();
  void Drop(const std::string& why);

  const std::string socketPath_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Message> pending_;
  bool silence_ = false;
  bool stop_ = false;
  bool working_ = false;
  bool unavailable_ = false;
  bool logged_ = false;
  int delivered_ = 0;
  // Touched by the worker alone.
  std::unique_ptr<Connection> connection_;
  std::string language_;
  std::thread worker_;
};

}  // namespace backends
