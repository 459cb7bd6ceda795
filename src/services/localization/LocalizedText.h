#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/world/Behaviour.h"
#include "services/localization/LocalizationBase.h"
#include "services/localization/TaggedText.h"

namespace platform {
class Text;
class Random;
}  // namespace platform

namespace services::localization {

class LocalizationManager;
struct LocalizedLanguage;

// Puts a text element of the interface into the current language: on the node of a Text, it
// shows its tag's text when shown and when the language is known or changes, follows the
// language's font, and reads texts the game code writes as a tag (with format values) where it
// can. The three text kinds of the interface behave alike; this one serves them all.
class LocalizedText : public platform::Behaviour {
 public:
  explicit LocalizedText(LocalizationBase base = {});

  // Shows a label in the player's language: `tag` names the text the label was made with.
  static LocalizedText* Tag(platform::Text& label, const std::string& tag);
  // A label the game code writes: each time it writes one of `texts` (with values in place of
  // the placeholders), the label shows that text in the player's language with the same values,
  // and follows later changes of language; anything else (a number, a name) is shown as written.
  static LocalizedText* FollowCodeTexts(platform::Text& label, const std::vector<TaggedText>& texts);
  // A label whose texts the game code chooses by tag: see ShowWords.
  static LocalizedText* Chosen(platform::Text& label);

  // Shows what `words` makes of the tagged texts in the player's language, now and again after
  // each change of language, until the code writes the label itself.
  void ShowWords(std::function<std::string()> words);
  // The same for one tagged text, its placeholders filled with `values`.
  void ShowTagged(const TaggedText& text, std::vector<std::string> values = {});

  LocalizationBase localization;
  // Set while localization itself writes the text.
  bool setFromLocalization = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetText(const std::string& value);
  void SetTxtTag(const std::string& tag);
  void SetFormatValues(std::vector<std::string> values);

  // The source of random tags; the shared one unless a test gives its own.
  void SetRandom(platform::Random* random) { random_ = random; }

 private:
  void Bind();
  void OnShown();
  void Localize();
  void ApplyFont(const LocalizedLanguage& language);
  void Write(const std::string& text);
  std::optional<std::string> Filter(const std::string& text);
  platform::Random& Rng() const;

  platform::Text* text_ = nullptr;
  LocalizationManager* manager_ = nullptr;
  platform::Random* random_ = nullptr;
  int initializedId_ = 0;
  int changedId_ = 0;
  bool pending_ = false;
  std::int64_t lastFrame_ = -2;
  // The last text the game code wrote (an element that translates code texts re-reads it on
  // every language change).
  std::string codeText_;
  // The words the code chose by tag, remade in each language; empty when the code wrote the text.
  std::function<std::string()> words_;
  std::string defaultFont_;
  bool defaultBold_ = false;
};

}  // namespace services::localization
