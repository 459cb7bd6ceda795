#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LiveInstance.h"
#include "platform/world/Behaviour.h"
#include "services/localization/HindiCorrector.h"
#include "services/localization/LocalizationSettings.h"

namespace platform {
class IPrefStore;
class Resources;
}  // namespace platform

namespace services::localization {

// The texts a native dialog shows.
struct DialogTexts {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// The game's one localization manager: it loads the language catalogue, resolves the player's
// language (kept in the preference store), holds that language's texts by tag and tells the text
// elements when the language is known or changes. It lives on a node that outlasts scenes.
class LocalizationManager : public platform::Behaviour, public platform::LiveInstance<LocalizationManager> {
 public:
  static constexpr const char* kStandByCode = "EN";
  static constexpr const char* kHindiCode = "HI";
  static constexpr double kStartDelaySeconds = 0.1;

  struct Dependencies {
    platform::IPrefStore* prefs = nullptr;
    platform::Resources* resources = nullptr;
    std::string languageKey;  // the preference key of the chosen language's code
    std::function<std::string()> deviceLanguage;  // for the log line only
    std::string devanagariFont;  // the font resource for Hindi
  };

  using InitializedHandler = std::function<void(const LocalizedLanguage&, bool supported)>;
  using ChangedHandler = std::function<void(const LocalizedLanguage&)>;

  explicit LocalizationManager(Dependencies dependencies);
  ~LocalizationManager() override;

  // The live manager, or nullptr.
  static LocalizationManager* instance();

  LocalizationSettings localizationSettings;
  std::string siddhanta;
  std::optional<LocalizedLanguage> currentLanaguage;
  std::vector<LocalizedLanguage> allLocalizedLanaguages;
  bool hasInitialized = false;
  bool isLocalizationSupported = false;
  bool hasLanguageChanged = false;
  std::map<std::string, std::string, std::less<>> localizedTags;

  void Awake() override;

  // The start step, run once (kStartDelaySeconds after the manager wakes).
  void Initialize();

  bool IsActive() const { return catalogueLoaded_ && localizationSettings.useLocalization; }
  std::optional<std::string> GetTextWithTag(std::string_view tag) const;
  // The current language, resolved on first use; nullptr when there is none.
  const LocalizedLanguage* GetCurrentLanguage();
  void SetLocalizedLanguage(const LocalizedLanguage& language);

  // The corrected form of a text in the current language (the Hindi correction for "HI").
  std::string CorrectForLanguage(const std::string& text, const std::string& code) const;
  const HindiCorrector& Corrector() const { return corrector_; }

  // A native dialog's texts, looked up as tags while localization is active; with any tag
  // missing (logged) or localization off, the texts as given.
  DialogTexts LocalizeDialog(const DialogTexts& given) const;
  // The same look-up for a dialog given by its tags: nothing with localization off or a tag
  // missing (logged), so the caller shows its own texts rather than the tags.
  std::optional<DialogTexts> FindDialogTexts(const DialogTexts& tags) const;

  int SubscribeInitialized(InitializedHandler handler);
  int SubscribeLanguageChanged(ChangedHandler handler);
  void Unsubscribe(int id);

 private:
  bool LoadCatalogue();
  void CollectUsableLanguages();
  void Choose(const LocalizedLanguage& language);
  bool LoadTable(const LocalizedLanguage& language);
  void StoreCode(const std::string& code);

  Dependencies deps_;
  HindiCorrector corrector_ = HindiCorrector::ForShapingRenderer();
  bool catalogueLoaded_ = false;
  int nextId_ = 1;
  std::map<int, InitializedHandler> initialized_;
  std::map<int, ChangedHandler> changed_;
};

}  // namespace services::localization
