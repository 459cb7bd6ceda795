/*
 * Gives each localization test its own folder of string tables and a catalogue, with preferences
 * in memory and a world whose clock the test moves. SetUp writes the files before any manager
 * exists, so a test can still replace a table, the catalogue or the stored language. StartManager
 * then builds the manager from these members and runs the world past its start. Logged errors
 * collect in one list that the tests read and clear.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Resources.h"
#include "platform/world/World.h"
#include "services/localization/LocalizationManager.h"

namespace services::localization {

// A catalogue and its tables in a folder of their own, a memory store and a world whose root
// carries the manager.
class LocalizationFixture : public ::testing::Test {
 protected:
  static constexpr const char* kKey = "currentLanguage";

  // Process id and test name together keep test processes running side by side out of each other's
  // folders.
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                 ("loc-" + std::to_string(::getpid()) + "-" +
                                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  platform::MemoryPrefStore prefs;
  // Members are initialised in the order they are declared, so this has to stay below folder.
  platform::Resources resources{folder};
  platform::World world;
  std::vector<std::string> errors;
  int logListener = 0;

  void SetUp() override {
    // An interrupted run may have left a folder of the same name, whose files would mix with the
    // new ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "settings");
    std::filesystem::create_directories(folder / "localization");
    WriteTable("en", {{"txtOK", "OK"}, {"txtMoves", "Moves: {0}"}, {"txtNewGame", "New Game"}, {"txtTipA", "Tip A"}});
    WriteTable("de", {{"txtOK", "OK"}, {"txtMoves", "Züge: {0}"}, {"txtNewGame", "Neues Spiel"}, {"txtTipA", "Tipp A"}});
    WriteTable("hi", {{"txtOK", "ठीक है"}, {"txtMoves", "चालें: {0}"}, {"txtNewGame", "पि"}, {"txtTipA", "सुझाव"}});
    // Tests pick languages by position: 0 is English, 1 German with a font of its own, 2 Hindi
    // with bold turned off.
    WriteCatalogue(R"({"useLocalization": true, "defaultLanguage": 0, "localizeToSystemDetectedLanguage": true,
      "localizedLanguages": [
        {"languageName": "English", "langaugeDisplayName": "English", "languageCode": "EN", "localizedTextFile": "localization/en.xml"},
        {"languageName": "German", "langaugeDisplayName": "Deutsch", "languageCode": "DE", "localizedTextFile": "localization/de.xml", "fontAsset": "DejaVuSerif"},
        {"languageName": "Hindi", "langaugeDisplayName": "हिन्दी", "languageCode": "HI", "localizedTextFile": "localization/hi.xml", "disableBoldText": true}
      ]})");
    logListener = platform::Log::AddListener([this](platform::LogLevel level, std::string_view, std::string_view message) {
      if (level == platform::LogLevel::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    // The listener writes into errors, a member of this object, so it must go before the fixture
    // does.
    platform::Log::RemoveListener(logListener);
    std::filesystem::remove_all(folder);
  }

  void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // cache is cleared and the next read finds it.
    std::ofstream(folder / path, std::ios::binary) << text;
    resources.ClearCache();
  }
  void WriteTable(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<strings>";
    // Tag and text go in without escaping, so an entry must not hold quotes, ampersands or angle
    // brackets.
    for (const auto& [tag, text] : entries) xml += "<string name=\"" + tag + "\" text=\"" + text + "\"/>";
    WriteFile("localization/" + name + ".xml", xml + "</strings>");
  }
  void WriteCatalogue(const std::string& json) { WriteFile("settings/LocalizationSettings.json", json); }

  // The manager on a node of the world, started (it waits 0.1 s before it initialises).
  LocalizationManager& StartManager(bool advance = true) {
    LocalizationManager::Dependencies deps;
    deps.prefs = &prefs;
    deps.resources = &resources;
    deps.languageKey = kKey;
    // Differs from the catalogue's default, English, so a test can tell which of the two was
    // chosen.
    deps.deviceLanguage = [] { return std::string("German"); };
    deps.devanagariFont = "NotoSansDevanagari";
    manager = world.Root().CreateChild("Localization")->AddComponent<LocalizationManager>(std::move(deps));
    // 0.2 s is past the 0.1 s wait; pass false to step through the wait by hand.
    if (advance) world.Advance(0.2);
    return *manager;
  }

  LocalizationManager* manager = nullptr;
};

}  // namespace services::localization
