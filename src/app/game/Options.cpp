#include "app/game/Options.h"

namespace app {

ParsedOptions ParseOptions(const std::vector<std::string>& words) {
  ParsedOptions parsed;
  auto& o = parsed.options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      o.help = true;
    } else if (word == "--version") {
      o.version = true;
    } else if (word == "--phone") {
      o.phone = true;
    } else if (word == "--data-dir") {
      if (i + 1 >= words.size() || words[i + 1].empty()) {
        parsed.error = "--data-dir needs a folder";
        return parsed;
      }
      o.dataDir = words[++i];
    } else if (word.rfind("--data-dir=", 0) == 0 && word.size() > 11) {
      o.dataDir = word.substr(11);
    } else {
      parsed.error = "unknown option '" + word + "'";
      return parsed;
    }
  }
  return parsed;
}

const char* Usage() {
  return "usage: freecell [--phone] [--data-dir DIR]\n"
         "  --phone          phone layout: always portrait\n"
         "  --data-dir DIR   keep saved games, settings and logs in DIR\n"
         "  --version        print the version\n"
         "  --help           this text\n";
}

}  // namespace app
