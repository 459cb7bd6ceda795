#pragma once

#include <string>
#include <vector>

#include "services/notifications/ISystemdCommand.h"

namespace services::notifications::testing {

// Stands for "systemctl --user": records each command line and answers as told.
class RecordingSystemctl : public ISystemdCommand {
 public:
  bool Run(const std::vector<std::string>& arguments) override {
    commands.push_back(arguments);
    return answers;
  }
  // The commands whose first word is `verb`.
  std::vector<std::vector<std::string>> Verb(const std::string& verb) const {
    std::vector<std::vector<std::string>> found;
    for (const auto& c : commands) {
      if (!c.empty() && c[0] == verb) found.push_back(c);
    }
    return found;
  }

  std::vector<std::vector<std::string>> commands;
  bool answers = true;
};

}  // namespace services::notifications::testing
