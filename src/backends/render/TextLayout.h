#pragma once

#include <string>
#include <vector>

#include "backends/render/FontLibrary.h"
#include "platform/scene/RichText.h"

namespace backends {

// Text broken into lines of coloured pieces, in pixels from the block's top-left.
struct TextLayout {
  struct Piece {
    std::string text;
    platform::Color color;
    int x = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0;  // without trailing spaces, for alignment
  };
  std::vector<Line> lines;
  int lineSkip = 0;

  int Height() const { return static_cast<int>(lines.size()) * lineSkip; }
};

// Lays out runs at a line height: lines break at '\n' and, with a wrap width above zero, between
// words so no line is wider than it (a single longer word keeps its own line).
TextLayout LayOutText(const std::vector<platform::TextRun>& runs, FontLibrary& fonts, const FontSpec& spec,
                      int lineHeight, int wrapWidth);

}  // namespace backends
