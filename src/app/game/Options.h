#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of the game.
struct Options {
  bool help = false;
  bool version = false;
  bool phone = false;            // phone rules: always portrait
  std::optional<std::string> dataDir;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the words were understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& words);
const char* Usage();

}  // namespace app
