// The HUD's mode label and the deal's name across the routes a player takes: they describe the
// game on the table, whatever was chosen before it, after it was won, or in another process.
#include <string>

#include "GameFixture.h"

#include "control/LevelManager.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/ResultWindowScreen.h"

namespace e2e {
namespace {

// A deal of the hard pool, and one of no pool.
constexpr int kPoolDeal = 617;
constexpr int kOtherDeal = 2;

class ModeLabelTest : public GameFixture {
 protected:
  // Every mode label reads the same; the one of the layout in view is checked too.
  std::string Mode() const {
    const auto& labels = app->Hud().playModes;
    EXPECT_FALSE(labels.empty());
    for (const platform::Text* label : labels) EXPECT_EQ(label->String(), labels.front()->String());
    return labels.empty() ? "" : labels.front()->String();
  }
  std::string DealShown() const { return app->Hud().dealLabels.front()->String(); }
};

TEST_F(ModeLabelTest, TheModeLabelDescribesTheGameOnTheTable) {
  ASSERT_TRUE(control::LevelManager::IsPoolDeal(kPoolDeal));
  ASSERT_FALSE(control::LevelManager::IsPoolDeal(kOtherDeal));
  Open();
  EXPECT_EQ(Mode(), "WINNING") << "a first start deals an easy deal of the pools";

  // A choice of difficulty says nothing of the numbered deal played after it.
  ASSERT_TRUE(driver->ChoosePlayMenu("Medium"));
  const int medium = Stage().DealInPlay().value_or(-1);
  EXPECT_EQ(Mode(), control::LevelManager::IsPoolDeal(medium) ? "WINNING" : "RANDOM");
  ASSERT_TRUE(driver->DealNumbered(kPoolDeal));
  EXPECT_EQ(Mode(), "WINNING");
  ASSERT_TRUE(driver->DealNumbered(kOtherDeal));
  EXPECT_EQ(Mode(), "RANDOM");

  // The same game in the next process.
  ASSERT_TRUE(Play(Solution(kOtherDeal).front()));
  driver->Quit();
  Close();
  Open();
  ASSERT_EQ(Stage().DealInPlay(), kOtherDeal);
  EXPECT_EQ(Mode(), "RANDOM");

  // A daily challenge won: its table and its result window still name the day's game.
  ASSERT_TRUE(driver->PlayDaily());
  EXPECT_EQ(Mode(), "DAILY");
  const std::string day = DealShown();
  ASSERT_EQ(day.rfind("Daily ", 0), 0u) << day;
  PlayToWin(Solution(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed()));
  EXPECT_EQ(Mode(), "DAILY");
  platform::Node* result = Find("ResultPref");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetComponent<ui::ResultWindowScreen>()->dealText->String(), day);
}

}  // namespace
}  // namespace e2e
