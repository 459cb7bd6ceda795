#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/localization/TaggedText.h"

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

using services::localization::TaggedText;

// Shows a label in the player's language: `tag` names the text the label was made with.
services::localization::LocalizedText* Localize(platform::Text* label, const std::string& tag);
// The caption of a button (and its shadow).
void Localize(UiButton* button, const std::string& tag);
// The title of a panel made by Panel().
void LocalizeTitle(platform::Node* panel, const std::string& tag);

// A label the game code writes with any of `texts`; see LocalizedText::FollowCodeTexts.
services::localization::LocalizedText* LocalizeCodeTexts(platform::Text* label, const std::vector<TaggedText>& texts);

// A label whose text the code chooses by tag, shown in the player's language and again after a
// change of language; see LocalizedText::ShowWords.
void ShowTagged(platform::Text* label, const TaggedText& text, std::vector<std::string> values = {});
void ShowWords(platform::Text* label, std::function<std::string()> words);

}  // namespace widgets
}  // namespace ui
