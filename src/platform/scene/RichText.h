#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

namespace platform {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text with the <color=...>...</color> markup into coloured runs. Accepted values:
// #RRGGBB, #RRGGBBAA and the usual colour names (red, green, blue, white, black, yellow, orange,
// ...). Tags nest; an unclosed tag colours to the end; a tag that isn't well formed (unknown
// colour, stray </color>) stays in the text as written. Adjacent runs of one colour are merged;
// empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

// The text without markup.
std::string StripRichText(std::string_view text);

}  // namespace platform
