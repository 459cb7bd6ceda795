#pragma once

#include <map>
#include <optional>
#include <string>

namespace shell {

// What the remote popup record holds; the game keeps it and shows nothing of it.
struct RemotePopupData {
  bool isActive = false;
  std::string title;
  std::string text;
};

// The JSON texts inside remote values. Each gives nothing, with the reason in `error`, when the
// text is not what it should be; none throws.
class RemoteJson {
 public:
  // "EventSendProbabilityJson": an object of event name to the probability of sending it.
  static std::optional<std::map<std::string, float>> ParseEventSendProbability(const std::string& text,
                                                                               std::string& error);
  // "RemotePopup": {"isActive": bool, "title": text, "text": text}; missing fields keep their
  // defaults.
  static std::optional<RemotePopupData> ParseRemotePopup(const std::string& text, std::string& error);
};

}  // namespace shell
