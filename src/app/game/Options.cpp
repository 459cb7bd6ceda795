/*
 * Reads the command-line words in one pass from left to right and also holds the usage text. Each
 * word is tried against the plain flags first, then against the options that take a value, where
 * ValueOf does the matching and steps over a value given as its own word. The first word that
 * can't be understood ends the pass with an error, and options set before it stay in the result,
 * so check error before using them. When an option is repeated, the later value wins.
 */
#include "app/game/Options.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

// A whole decimal number from low to high, and nothing else.
std::optional<int> ParseWhole(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts no leading blank or plus sign and stops at the first character that doesn't
  // fit, so "12x" is caught by stop != end. A number too big for int comes back as an error, and
  // "-5" parses but fails a low bound of 0.
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

// The value of "--name VALUE" or "--name=VALUE"; advances i past a separate value. An empty
// optional with `missing` set when there is none.
std::optional<std::string> ValueOf(const std::string& name, const std::vector<std::string>& words, std::size_t& i,
                                   bool& matched) {
  const std::string& word = words[i];
  matched = false;
  if (word == name) {
    matched = true;
    // matched stays true here, so the caller reports a missing value and not an unknown option.
    if (i + 1 >= words.size() || words[i + 1].empty()) return std::nullopt;
    return words[++i];
  }
  const std::string prefix = name + "=";
  // rfind from position 0 is a starts-with test: "--deal=7" yields "7", while "--dealer" fits
  // neither form.
  if (word.rfind(prefix, 0) == 0) {
    matched = true;
    if (word.size() == prefix.size()) return std::nullopt;
    return word.substr(prefix.size());
  }
  return std::nullopt;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& words) {
  ParsedOptions parsed;
  auto& o = parsed.options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // ValueOf moves i only when it matches, so the branches below can try the same word in turn.
    bool matched = false;
    if (word == "--help" || word == "-h") {
      o.help = true;
    } else if (word == "--version") {
      o.version = true;
    } else if (word == "--phone") {
      o.phone = true;
    } else if (auto dir = ValueOf("--data-dir", words, i, matched); matched) {
      // "--data-dir --phone" is a forgotten folder, not a folder named "--phone".
      if (!dir || dir->rfind("-", 0) == 0) {
        parsed.error = "--data-dir needs a folder";
        return parsed;
      }
      o.dataDir = *dir;
    } else if (auto url = ValueOf("--config-url", words, i, matched); matched) {
      if (!url) {
        parsed.error = "--config-url needs an address";
        return parsed;
      }
      o.configUrl = *url;
    } else if (auto deal = ValueOf("--deal", words, i, matched); matched) {
      // In "--deal --phone" the second word is taken as the value and fails to parse, giving the
      // same error as 1000001.
      o.deal = deal ? ParseWhole(*deal, 0, kMaxDeal) : std::nullopt;
      if (!o.deal) {
        parsed.error = "--deal needs a deal number from 0 to " + std::to_string(kMaxDeal);
        return parsed;
      }
    } else if (auto id = ValueOf("--show-notification", words, i, matched); matched) {
      o.showNotification = id ? ParseWhole(*id, 1, std::numeric_limits<int>::max()) : std::nullopt;
      if (!o.showNotification) {
        parsed.error = "--show-notification needs a notification id (a positive whole number)";
        return parsed;
      }
    } else {
      parsed.error = "unknown option '" + word + "'";
      return parsed;
    }
  }
  return parsed;
}

// The deal range is spelled out in this text, so change it together with kMaxDeal.
const char* Usage() {
  return "usage: freecell [--deal N] [--phone] [--data-dir DIR] [--config-url URL]\n"
         "  --deal N         start on deal number N (0 to 1000000) instead of the game in progress\n"
         "  --phone          phone layout: always portrait\n"
         "  --data-dir DIR   keep saved games, settings and logs in DIR\n"
         "  --show-notification ID\n"
         "                   show the stored notification ID and exit (what reminder timers run)\n"
         "  --config-url URL fetch the remote configuration from URL (https; http only to this machine)\n"
         "  --version        print the version\n"
         "  --help           this text\n"
         "\n"
         "keys: Ctrl+Z undo, Ctrl+Y or Ctrl+Shift+Z redo, L the move that lost, Ctrl+L back to winnable, H hint, F2 or Ctrl+N new game, Ctrl+R restart, Escape back or quit\n";
}

}  // namespace app
