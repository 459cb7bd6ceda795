#pragma once

#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace services::localization {

class LocalizationManager;

// The localization state one text element owns: its tag, the default texts recorded for its
// tags, its format values and splitters, and the rules that turn a tag (or a text the game code
// wrote) into the text shown in the current language.
class LocalizationBase {
 public:
  static constexpr const char* SKIP_TRANSLATION = "skipTranslation";
  static constexpr int kMaxPlaceholdersCut = 10;

  struct Tag {
    std::string tag;
    std::string defaultText;
    bool editing = false;
  };

  bool LocalizationEnabled = true;
  bool LocalizationIgnored = false;
  std::string txtTag;
  std::string lastText;
  bool isVersionText = false;
  std::vector<std::string> formattedValues;
  bool formatValuesSetManually = false;
  std::vector<std::string> formatSplitters;
  std::vector<Tag> additionalTags;
  bool forceUppercase = false;
  bool forceLowercase = false;
  std::string punctuation;
  bool formatOnEnable = false;
  bool alwaysLocalizeOnSet = false;
  std::vector<std::string> randomTxtTags;
  bool initialized = false;

  // The element's tag, its random tags and its additional tags.
  std::vector<std::string> GetTags() const;
  // The default text recorded for the tag, else `currentText`.
  std::string GetDefaultText(const std::string& tag, const std::string& currentText) const;

  // On being shown: records the element's text as its tag's default (unless recorded) and the
  // additional tags' defaults, and makes the format splitters from them.
  void RecordDefaults(const std::string& currentText);
  // Reads the format values out of a text by the splitters (unless they were fixed).
  void ReadFormatValues(const std::string& text);
  void SetFormatValues(std::vector<std::string> values);

  // Switched off or ignored; a version text counts as blocked too.
  bool IsBlocked() const { return !LocalizationEnabled || LocalizationIgnored || isVersionText; }

  // The text to show for the element's tag in the current language; nothing for an element whose
  // tag is "skipTranslation".
  std::optional<std::string> DoLocalize(const LocalizationManager& manager, platform::Random& random);

  // A text the game code wrote while localization is active: nothing when it is to be left as it
  // is, else the text to show instead (the element may change its tag and format values).
  std::optional<std::string> OnCodeSetText(const std::string& text, bool active, const LocalizationManager& manager,
                                           platform::Random& random);

  // The text with the element's format values put into its placeholders.
  std::string FormatWithValues(const std::string& text) const;

  // For an element that translates whatever the game code writes into it (alwaysLocalizeOnSet,
  // its texts as additional tags): a text that is one of those texts, with values in place of
  // its placeholders, shown in the current language with the same values; an empty text stays
  // empty, and any other text is shown as written.
  std::string LocalizeCodeText(const std::string& text, const LocalizationManager& manager, platform::Random& random);

  // The values of a text written from a template with placeholders ("Deal {0}", "{0} of {1}"):
  // the text must be the template's literal parts in order with something in place of each
  // placeholder. Nothing when it isn't.
  static std::optional<std::vector<std::string>> MatchTemplate(const std::string& templ, const std::string& text);

 private:
  std::string Strip(std::string text, int& budget) const;

  std::string* FindDefault(const std::string& tag);
  const std::string* FindDefault(const std::string& tag) const;

  // Default texts by tag in the order they were recorded, placeholders cut out.
  std::vector<std::pair<std::string, std::string>> defaults_;
  bool splittersReady_ = false;
};

}  // namespace services::localization
