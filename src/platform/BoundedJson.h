#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// JSON from outside the game (saved files, stored records, remote documents) read within bounds:
// the writer of such text is not to be trusted with the reader's memory or stack.
struct JsonBounds {
  std::size_t maxBytes = 4u << 20;
  // Far deeper than any document of ours; writing back a much deeper one overflows the stack.
  int maxDepth = 64;
};

// Whether no object or array in the text nests deeper than maxDepth (strings are skipped).
bool JsonDepthWithin(std::string_view text, int maxDepth);

// The parsed text, or a discarded value (is_discarded()) when it is too long, too deep or not
// JSON. Never throws.
nlohmann::json ParseBoundedJson(std::string_view text, JsonBounds bounds = {});

}  // namespace platform
