/*
 * Loads the language catalogue shortly after waking, settles on one language and holds its texts
 * by tag for the label and dialog look-ups. Start-up goes from the catalogue to the usable
 * languages, then to the stored or default code and its string table, and last to the subscribers.
 * A later switch replaces the table, stores the new code and calls the language-changed handlers.
 * A failed load leaves the earlier state standing. hasLanguageChanged means that a table has been
 * loaded at least once, at start-up too.
 */
#include "services/localization/LocalizationManager.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"
#include "services/localization/StringTable.h"

namespace services::localization {
namespace {

constexpr const char* kTag = "Localization";

// The language reported when none could be resolved. It has no string table and no font of its
// own, and hasLanguageChanged stays false with it, so labels keep their texts.
LocalizedLanguage StandBy() {
  LocalizedLanguage language;
  language.languageName = "English";
  language.langaugeDisplayName = "English";
  language.languageCode = LocalizationManager::kStandByCode;
  return language;
}

}  // namespace

LocalizationManager::LocalizationManager(Dependencies dependencies) : deps_(std::move(dependencies)) {
}

LocalizationManager::~LocalizationManager() {
  Unregister();
}

LocalizationManager* LocalizationManager::instance() { return LiveInstance::Instance(); }

void LocalizationManager::Awake() { StartRoutine(platform::AfterSeconds(kStartDelaySeconds, [this] { Initialize(); })); }

void LocalizationManager::Initialize() {
  if (hasInitialized) return;
  if (LoadCatalogue() && localizationSettings.useLocalization) {
    CollectUsableLanguages();
    isLocalizationSupported = !allLocalizedLanaguages.empty();
    GetCurrentLanguage();
  }
  siddhanta = deps_.devanagariFont;
  if (!currentLanaguage) currentLanaguage = StandBy();
  // Looping over a copy lets a handler subscribe or unsubscribe without invalidating the loop; one
  // added meanwhile is not called in this round. hasInitialized is still false while they run.
  for (const auto& [id, handler] : std::map(initialized_)) handler(*currentLanaguage, isLocalizationSupported);
  hasInitialized = true;
}

bool LocalizationManager::LoadCatalogue() {
  if (deps_.resources == nullptr) return false;
  const std::string name = std::string(LocalizationSettings::kResourceName) + ".json";
  if (!deps_.resources->Exists(name)) {
    platform::Log::Warning(kTag, "no language catalogue: texts stay as the scenes give them");
    return false;
  }
  std::string error;
  std::optional<LocalizationSettings> parsed;
  try {
    parsed = LocalizationSettings::Parse(deps_.resources->Text(name), error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!parsed) {
    platform::Log::Error(kTag, "the language catalogue can't be read (" + error + "): texts stay as the scenes give them");
    return false;
  }
  localizationSettings = std::move(*parsed);
  catalogueLoaded_ = true;
  return true;
}

void LocalizationManager::CollectUsableLanguages() {
  allLocalizedLanaguages.clear();
  for (const auto& language : localizationSettings.localizedLanguages) {
    // The order is kept, because defaultLanguage counts positions in this filtered list: with EN,
    // a disabled FR and HI in the catalogue, index 1 means HI.
    if (language.isLanguageEnabled && !language.languageCode.empty() && !language.localizedTextFile.empty()) {
      allLocalizedLanaguages.push_back(language);
    }
  }
}

const LocalizedLanguage* LocalizationManager::GetCurrentLanguage() {
  if (!isLocalizationSupported) return nullptr;
  if (currentLanaguage) return &*currentLanaguage;
  const bool stored = deps_.prefs != nullptr && deps_.prefs->HasKey(deps_.languageKey);
  if (!stored && localizationSettings.localizeToSystemDetectedLanguage) {
    platform::Log::Info(kTag, "System default language: " + (deps_.deviceLanguage ? deps_.deviceLanguage() : std::string()));
  }
  std::string code;
  if (stored) {
    // A stored code wins over the default. If it matches no usable language, the loop below finds
    // nothing and the stored value is left as it was.
    code = deps_.prefs->GetString(deps_.languageKey);
  } else if (const int index = localizationSettings.defaultLanguage;
             index >= 0 && index < static_cast<int>(allLocalizedLanaguages.size())) {
    code = allLocalizedLanaguages[static_cast<std::size_t>(index)].languageCode;
  } else {
    // A catalogue whose default names no usable language starts in the stand-by.
    platform::Log::Error(kTag, "the default language " + std::to_string(index) + " is not a usable language");
    return nullptr;
  }
  for (const auto& language : allLocalizedLanaguages) {
    if (language.languageCode != code) continue;
    if (!LoadTable(language)) return nullptr;
    currentLanaguage = language;
    hasLanguageChanged = true;
    // Storing the code on a first start as well pins the default: a later catalogue with another
    // default doesn't move this player.
    StoreCode(code);
    return &*currentLanaguage;
  }
  return nullptr;
}

void LocalizationManager::SetLocalizedLanguage(const LocalizedLanguage& language) {
  if (!LoadTable(language)) return;  // logged; the current language stays
  currentLanaguage = language;
  StoreCode(language.languageCode);
  hasLanguageChanged = true;
  // The table, the current language and the flag are all set by now, since handlers may read them
  // from the manager at once.
  for (const auto& [id, handler] : std::map(changed_)) handler(language);
}

bool LocalizationManager::LoadTable(const LocalizedLanguage& language) {
  std::string error;
  std::optional<StringTable> table;
  try {
    if (deps_.resources == nullptr) throw std::runtime_error("no resources");
    table = StringTable::Parse(deps_.resources->Text(language.localizedTextFile), error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!table) {
    platform::Log::Error(kTag, "the texts of " + language.languageCode + " are not available: " + error);
    return false;
  }
  // Cleared only once the new table has parsed, so a failure above leaves the old language's texts
  // usable. emplace keeps the first text should a tag repeat.
  localizedTags.clear();
  for (const auto& [tag, text] : table->Entries()) localizedTags.emplace(tag, text);
  return true;
}

void LocalizationManager::StoreCode(const std::string& code) {
  if (deps_.prefs == nullptr) return;
  deps_.prefs->SetString(deps_.languageKey, code);
  deps_.prefs->Flush();
}

std::optional<std::string> LocalizationManager::GetTextWithTag(std::string_view tag) const {
  const auto it = localizedTags.find(tag);
  if (it == localizedTags.end()) return std::nullopt;
  return it->second;
}

std::string LocalizationManager::CorrectForLanguage(const std::string& text, const std::string& code) const {
  return code == kHindiCode ? corrector_.Correct(text) : text;
}

DialogTexts LocalizationManager::LocalizeDialog(const DialogTexts& given) const {
  return FindDialogTexts(given).value_or(given);
}

std::optional<DialogTexts> LocalizationManager::FindDialogTexts(const DialogTexts& given) const {
  if (!IsActive()) return std::nullopt;
  DialogTexts looked;
  bool found = true;
  // Goes on after a miss, but one miss drops the whole dialog: a found title with a missing button
  // gives nothing, so a popup doesn't mix translated texts with bare tags.
  const auto look = [&](const std::string& tag) {
    auto text = GetTextWithTag(tag);
    if (!text) found = false;
    return text.value_or(std::string());
  };
  looked.title = look(given.title);
  looked.message = look(given.message);
  for (const auto& button : given.buttons) looked.buttons.push_back(look(button));
  if (found) return looked;
  std::string list = given.title + "\t" + given.message;
  for (const auto& button : given.buttons) list += "\t" + button;
  platform::Log::Error(kTag, "Localization Error: Did not find one of the following tags when trying to create a native popup:\n" + list);
  return std::nullopt;
}

int LocalizationManager::SubscribeInitialized(InitializedHandler handler) {
  initialized_.emplace(nextId_, std::move(handler));
  return nextId_++;
}

int LocalizationManager::SubscribeLanguageChanged(ChangedHandler handler) {
  changed_.emplace(nextId_, std::move(handler));
  return nextId_++;
}

// One counter numbers the handlers of both maps, so an id is in one of them at most and erasing it
// from both removes just that handler. An unknown id does nothing.
void LocalizationManager::Unsubscribe(int id) {
  initialized_.erase(id);
  changed_.erase(id);
}

}  // namespace services::localization
