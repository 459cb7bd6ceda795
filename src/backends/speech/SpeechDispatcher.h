#pragma once

#include <memory>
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
  // Everything the worker touches, shared with it: a service that stopped answering may hold the
  // worker in a call past the game's quit, and it then finishes on its own.
  struct Core;

  std::shared_ptr<Core> core_;
  std::thread worker_;
};

}  // namespace backends
