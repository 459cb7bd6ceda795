#pragma once

#include <string>

namespace platform {

// The desktop's speech, as the game speaks to it: one voice that says the latest message. A new
// message cuts off the one being said, so speech never lags behind play.
class ISpeech {
 public:
  virtual ~ISpeech() = default;

  // Says the text in the language (a lower-case code such as "en", "de" or "pt"), interrupting
  // whatever is being said.
  virtual void Say(const std::string& text, const std::string& language) = 0;
  // Stops whatever is being said.
  virtual void Silence() = 0;
};

}  // namespace platform
