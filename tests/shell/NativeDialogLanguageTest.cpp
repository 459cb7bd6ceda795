/*
 * Starts the game once per language with a dialog that records instead of showing, then compares
 * the connection dialog's texts with the expected ones. The constructor writes the language list
 * and two string tables into the data folder, and ConnectionDialogIn stores the language code,
 * opens the game with a LocalizationManager on those files and waits for the first dialog. The log
 * is checked too, because a missing text must be reported as well as replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/NativeDialog.h"
#include "platform/Resources.h"
#include "services/localization/LocalizationManager.h"
#include "shell/StartupFixture.h"

namespace shell::testing {
namespace {

using services::localization::LocalizationManager;

// Keeps the texts of each dialog in order and never runs the callbacks, so a dialog is never
// answered. A choice is stored in the same form, with its confirm caption as the button.
class RecordingDialog : public platform::INativeDialog {
 public:
  void Show(const platform::DialogText& text, std::function<void()>) override { shown.push_back(text); }
  void Ask(const platform::ChoiceText& text, std::function<void()>) override {
    shown.push_back({text.title, text.message, text.confirm});
  }
  std::vector<platform::DialogText> shown;
};

// The system dialogs of start-up in the player's language: German has every tag of the
// connection dialog; "XX" lacks the button's, so that dialog keeps to English (never the tags)
// and the look-up is logged.
class NativeDialogLanguageTest : public StartupFixture {
 protected:
  NativeDialogLanguageTest() {
    std::filesystem::create_directories(data / "assets/settings");
    std::filesystem::create_directories(data / "assets/localization");
    platform::testing::WriteFile(data / "assets/settings/LocalizationSettings.json", R"({
      "useLocalization": true, "defaultLanguage": 0,
      "localizedLanguages": [
        {"languageName": "German", "languageCode": "DE", "localizedTextFile": "localization/de.xml"},
        {"languageName": "Other", "languageCode": "XX", "localizedTextFile": "localization/xx.xml"}
      ]})");
    platform::testing::WriteFile(data / "assets/localization/de.xml", R"(<strings>
      <string name="txtConnectionError" text="Verbindungsfehler"/>
      <string name="txtConnectionErrorCode" text="Bitte versuche es erneut! Fehlercode: {0}"/>
      <string name="txtOK" text="Weiter"/></strings>)");
    platform::testing::WriteFile(data / "assets/localization/xx.xml", R"(<strings>
      <string name="txtConnectionError" text="Xx"/>
      <string name="txtConnectionErrorCode" text="Xx {0}"/></strings>)");
  }

  // Runs one whole start in the given language and returns the first dialog shown. The code goes
  // into the preferences before Open, since the LocalizationManager is given that store and key
  // when it is set up.
  platform::DialogText ConnectionDialogIn(const std::string& code) {
    prefs.SetString("currentLanguage", code);
    RecordingDialog recording;
    dialog = &recording;
    Open("", [this](VekoGameManager& m) {
      m.allowOfflineMode = false;
      LocalizationManager::Dependencies deps{&prefs, &resources, "currentLanguage", {}, "NotoSansDevanagari"};
      world->Root().CreateChild("Localization")->AddComponent<LocalizationManager>(std::move(deps))->Initialize();
    });
    RunUntil([&recording] { return !recording.shown.empty(); }, 1.0);
    // The recorder is a local variable, so the fixture's pointer to it must be cleared before this
    // function returns.
    dialog = nullptr;
    Close();
    return recording.shown.empty() ? platform::DialogText{"<none>", "", ""} : recording.shown.front();
  }

  platform::Resources resources{data / "assets"};
};

TEST_F(NativeDialogLanguageTest, TheConnectionDialogSpeaksTheLanguageThatHasAllItsTexts) {
  struct Case {
    const char* code;
    platform::DialogText expected;
    bool logged;
  };
  // The message's {0} becomes the error code, so "Fehlercode: {0}" reads "Fehlercode: 100". For XX
  // the title and message do exist, yet all three texts are expected in English: one missing tag
  // switches the whole dialog, so languages are never mixed.
  const Case cases[] = {
      {"DE", {"Verbindungsfehler", "Bitte versuche es erneut! Fehlercode: 100", "Weiter"}, false},
      {"XX", {"Connection Error", "Please try again! \nError Code: 100", "OK"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    platform::LogCapture log;
    const platform::DialogText shown = ConnectionDialogIn(c.code);
    EXPECT_EQ(shown.title, c.expected.title);
    EXPECT_EQ(shown.message, c.expected.message);
    EXPECT_EQ(shown.button, c.expected.button);
    // Comparing with the flag also proves that German logs nothing. The message names all three
    // tags even when only one is missing.
    EXPECT_EQ(log.Contains("Localization Error: Did not find one of the following tags when trying to create a native "
                           "popup:\ntxtConnectionError\ttxtConnectionErrorCode\ttxtOK",
                           platform::LogLevel::Error),
              c.logged);
  }
}

}  // namespace
}  // namespace shell::testing
