#pragma once

#include <string>
#include <string_view>

namespace daily {

// The player's nickname as the calendar lets it be edited: ASCII letters and digits only.
class Nickname {
 public:
  static constexpr std::string_view kAllowed = "1234567890QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";

  // True when every character is allowed; the empty name is accepted (it keeps the old one).
  static bool IsAccepted(std::string_view name) {
    return name.find_first_not_of(kAllowed) == std::string_view::npos;
  }
  // The name to store: the edited one, or the current one when the edit is empty.
  static std::string Resolve(const std::string& edited, const std::string& current) {
    return edited.empty() ? current : edited;
  }
};

}  // namespace daily
