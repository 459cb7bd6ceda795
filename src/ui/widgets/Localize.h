#pragma once

#include <string>
#include <vector>

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace services::localization {
class LocalizedText;
}

namespace ui {

class UiButton;

namespace widgets {

// One text of the interface as the string tables know it: its tag and its English text, which
// may hold placeholders ({0}, {1}) for the values the game code puts in.
struct TaggedText {
  const char* tag;
  const char* text;
};

// Shows a label in the player's language: `tag` names the text the label was made with.
services::localization::LocalizedText* Localize(platform::Text* label, const std::string& tag);
// The caption of a button (and its shadow).
void Localize(UiButton* button, const std::string& tag);
// The title of a panel made by Panel().
void LocalizeTitle(platform::Node* panel, const std::string& tag);

// A label the game code writes: each time it writes one of `texts` (with values in place of
// the placeholders), the label shows that text in the player's language with the same values,
// and follows later changes of language; anything else (a number, a name) is shown as written.
services::localization::LocalizedText* LocalizeCodeTexts(platform::Text* label, const std::vector<TaggedText>& texts);

// A text in the player's language where no label can follow it (a native dialog, a
// notification): the tag's text, else the English text.
std::string Translate(const TaggedText& text);

}  // namespace widgets
}  // namespace ui
