/*
 * Walks the text once from left to right, copying plain stretches and filling numbered braces;
 * inserted values aren't scanned again, so a value holding "{1}" comes out as written.
 */
#include "platform/TextFormat.h"

namespace platform {

std::string FormatPlaceholders(std::string text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto first = text.find('{', at);
    if (first == std::string::npos) break;
    const auto close = text.find('}', first);
    if (close == std::string::npos) break;
    const auto open = text.rfind('{', close);  // the brace nearest the close: "{a{0}" fills {0}
    out.append(text, at, open - at);
    const std::string inside = text.substr(open + 1, close - open - 1);
    std::size_t index = values.size();
    // At most three digits reach stoi, so it can't overflow: "{007}" gives 7, while "{}" and
    // "{1000}" keep the out-of-range index set above.
    if (!inside.empty() && inside.size() <= 3 && inside.find_first_not_of("0123456789") == std::string::npos) {
      index = static_cast<std::size_t>(std::stoi(inside));
    }
    if (index < values.size()) {
      out += values[index];
    } else {
      out.append(text, open, close - open + 1);
    }
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace platform
