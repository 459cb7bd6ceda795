/*
 * Checks size and nesting depth before the parser runs, so text over the bounds is turned away
 * before any value is built.
 */
#include "platform/BoundedJson.h"

namespace platform {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is passed over, so an escaped quote doesn't end the
      // string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With maxDepth 2, "[[1]]" passes and "[[[" fails at its third bracket.
      if (++depth > maxDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

nlohmann::json ParseBoundedJson(std::string_view text, JsonBounds bounds) {
  if (text.size() > bounds.maxBytes || !JsonDepthWithin(text, bounds.maxDepth)) {
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace platform
