#include "GameFixture.h"

#include "services/localization/LocalizationManager.h"

namespace e2e {
namespace {

using services::localization::LocalizationManager;

using LanguageTest = GameFixture;

// The player's language is resolved once the game has started, kept in the store, and chosen
// again on the next start.
TEST_F(LanguageTest, AFirstStartKeepsTheDefaultLanguageAndTheNextStartKeepsTheChoice) {
  Open(617);
  world->Advance(0.3);
  auto* manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->hasInitialized);
  EXPECT_TRUE(manager->IsActive());
  EXPECT_EQ(store.GetString("currentLanguage"), "EN");
  EXPECT_EQ(manager->GetTextWithTag("txtOK"), "OK");
  const auto russian = std::find_if(manager->allLocalizedLanaguages.begin(), manager->allLocalizedLanaguages.end(),
                                    [](const auto& l) { return l.languageCode == "RU"; });
  ASSERT_NE(russian, manager->allLocalizedLanaguages.end());
  manager->SetLocalizedLanguage(*russian);
  Close();
  EXPECT_EQ(LocalizationManager::instance(), nullptr);  // the world that made it destroyed it

  Open();
  world->Advance(0.3);
  manager = LocalizationManager::instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->currentLanaguage);
  EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
  EXPECT_EQ(manager->GetTextWithTag("txtYes"), "Да");
}

}  // namespace
}  // namespace e2e
