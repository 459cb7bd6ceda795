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
  std::optional<int> deal;       // start on this numbered deal instead of resuming
  // Show the stored notification with this id and exit, without a window (what a reminder's
  // timer runs).
  std::optional<int> showNotification;
  std::optional<std::string> configUrl;  // the remote configuration's address instead of the product's
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the words were understood
};

// The highest deal number there is.
inline constexpr int kMaxDeal = 1000000;

ParsedOptions ParseOptions(const std::vector<std::string>& words);
const char* Usage();

}  // namespace app
