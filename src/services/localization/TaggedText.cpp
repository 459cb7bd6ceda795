/*
 * Gives interface texts in the player's language, from a tag or from the English form, and falls
 * back to English when no active manager has a current language. Both functions ask Speaking()
 * first, so currentLanaguage is not null where it is read.
 */
#include "services/localization/TaggedText.h"

#include "platform/Random.h"
#include "services/localization/LocalizationBase.h"
#include "services/localization/LocalizationManager.h"

namespace services::localization {
namespace {

const LocalizationManager* Speaking() {
  const auto* manager = LocalizationManager::instance();
  return manager && manager->IsActive() && manager->currentLanaguage ? manager : nullptr;
}

}  // namespace

std::string Translate(const TaggedText& text) {
  const LocalizationManager* manager = Speaking();
  if (manager == nullptr) return text.text;
  const auto found = manager->GetTextWithTag(text.tag);
  // Only a text found by its tag goes through the language's correction.
  return found ? manager->CorrectForLanguage(*found, manager->currentLanaguage->languageCode) : std::string(text.text);
}

std::string TranslateKnown(const std::string& english, const std::vector<TaggedText>& texts) {
  const LocalizationManager* manager = Speaking();
  if (manager == nullptr) return english;
  // Made anew for each call, so one call's tags don't carry over to the next.
  LocalizationBase base;
  for (const auto& t : texts) base.additionalTags.push_back({t.tag, t.text, false});
  const std::string shown = base.LocalizeCodeText(english, *manager, platform::Random::Shared());
  // A tag missing from the table would leave nothing to read.
  return shown.empty() ? english : shown;
}

}  // namespace services::localization
