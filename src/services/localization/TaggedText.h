#pragma once

#include <string>
#include <vector>

namespace services::localization {

// One text of the interface as the string tables know it: its tag and its English text, which
// may hold placeholders ({0}, {1}) for the values the game code puts in.
struct TaggedText {
  const char* tag;
  const char* text;
};

// The text in the player's language where no text element can follow it (a native dialog, a
// notification): the tag's text, else the English text.
std::string Translate(const TaggedText& text);
// The player's language's form of an English text that is one of `texts` (with its values, as
// a code-written label shows it); any other text as it is.
std::string TranslateKnown(const std::string& english, const std::vector<TaggedText>& texts);

}  // namespace services::localization
