#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services::localization {

// Prepares Devanagari text for a renderer that does not shape it: replaces conjuncts and
// consonant-vowel pairs with the pre-shaped glyphs of the font (a table made for that font), and
// moves each short-i vowel sign (U+093F) before the character it follows, where it is drawn.
// A renderer that shapes Devanagari itself (ours: HarfBuzz through SDL_ttf) needs neither, so
// the game's corrector has an empty table and no swap; both stay available for another renderer.
class HindiCorrector {
 public:
  struct Replacement {
    std::string from;  // UTF-8
    std::string to;    // UTF-8
  };
  struct Options {
    std::vector<Replacement> table;
    bool swapShortI = false;
  };

  HindiCorrector() = default;
  explicit HindiCorrector(Options options) : options_(std::move(options)) {}

  // The corrector for the game's renderer, which shapes Devanagari.
  static HindiCorrector ForShapingRenderer() { return HindiCorrector(); }

  std::string Correct(std::string_view text) const;

 private:
  std::string SwapShortI(std::string_view word) const;

  Options options_;
};

}  // namespace services::localization
