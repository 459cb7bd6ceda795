/*
 * Turns the text into coloured runs; plain empty text gives none.
 */
#include "platform/scene/Text.h"

namespace platform {

std::vector<TextRun> Text::Runs() const {
  if (richText_) return ParseRichText(text_, GetColor());
  if (text_.empty()) return {};
  return {TextRun{text_, GetColor()}};
}

}  // namespace platform
