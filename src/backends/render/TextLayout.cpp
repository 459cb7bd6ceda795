/*
 * Breaks coloured runs into lines by placing one token after another. Tokenize cuts the runs into
 * words with their trailing spaces, or whole stretches when not wrapping, plus line-break tokens;
 * LayOutText measures these and keeps a pen position x for the current line.
 */
#include "backends/render/TextLayout.h"

#include <string_view>

namespace backends {
namespace {

struct Token {
  std::string text;
  platform::Color color;
  bool newline = false;
};

// Splits runs at line breaks and, when wrapping, after each run of spaces.
std::vector<Token> Tokenize(const std::vector<platform::TextRun>& runs, bool words) {
  std::vector<Token> tokens;
  for (const auto& run : runs) {
    std::string current;
    auto flush = [&] {
      if (!current.empty()) tokens.push_back({std::move(current), run.color, false});
      // A moved-from string has unspecified contents, so it is emptied explicitly.
      current.clear();
    };
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const char c = run.text[i];
      if (c == '\n') {
        flush();
        tokens.push_back({{}, run.color, true});
        continue;
      }
      current.push_back(c);
      const bool nextIsWord = i + 1 < run.text.size() && run.text[i + 1] != ' ' && run.text[i + 1] != '\n';
      // Spaces stay with the word before them: "a  b c" becomes "a  ", "b " and "c".
      if (words && c == ' ' && nextIsWord) flush();
    }
    flush();
  }
  return tokens;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

TextLayout LayOutText(const std::vector<platform::TextRun>& runs, FontLibrary& fonts, const FontSpec& spec,
                      int lineHeight, int wrapWidth) {
  TextLayout layout;
  layout.lineSkip = fonts.LineSkip(spec, lineHeight);
  // There is a line from the start, so empty text still has the height of one.
  layout.lines.emplace_back();
  int x = 0;
  for (auto& token : Tokenize(runs, wrapWidth > 0)) {
    if (token.newline) {
      layout.lines.emplace_back();
      x = 0;
      continue;
    }
    auto* line = &layout.lines.back();
    const int trimmed = fonts.MeasureWidth(TrimRight(token.text), spec, lineHeight);
    // Trailing spaces don't count towards the limit: at wrap width 100 with x at 60, a word of 40
    // plus a space of 5 still fits. The next word starts from 105 and wraps. The check for pieces
    // stops a too-long word from leaving an empty line before it.
    if (wrapWidth > 0 && !line->pieces.empty() && x + trimmed > wrapWidth) {
      layout.lines.emplace_back();
      line = &layout.lines.back();
      x = 0;
    }
    const int width = fonts.MeasureWidth(token.text, spec, lineHeight);
    line->width = x + trimmed;
    if (!line->pieces.empty() && line->pieces.back().color == token.color) {
      line->pieces.back().text += token.text;  // one texture per colour stretch, not per word
    } else {
      line->pieces.push_back({std::move(token.text), token.color, x});
    }
    x += width;
  }
  return layout;
}

}  // namespace backends
