// A window over the table, reached and left as a player does: while any is open the game's clock,
// the score's decay and the automatic hint's period wait, and they go on when the last one closes.
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "support/SettingsPages.h"

#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/PopUpWindow.h"

namespace e2e {
namespace {

using game::GameDriver;

constexpr int kDeal = 617;

class CoveredTableTest : public GameFixture {
 protected:
  struct Clocks {
    float seconds = 0.0f;
    int score = 0;
    float decay = 0.0f;
    float hint = 0.0f;
  };
  Clocks Now() const {
    const control::ManagerLogic& logic = *Stage().managerLogic;
    return {logic.timer, logic.score, logic.scoreIncreaseTimer.currentTime, logic.hintTimer.currentTime};
  }
  // Taps the shown node of this name in a window of the stack, or in the HUD's own window.
  bool TapIn(const platform::Node* window, const std::string& name) {
    if (window == nullptr) return false;
    if (platform::Node* chip = test_support::SettingsPageChipFor(window->FindDescendant(name))) driver->TapNode(chip);
    return driver->TapNode(GameDriver::ShownDescendant(*window, name));
  }
  platform::Node* Window(const std::string& templateName) const { return Find(templateName); }
  platform::Node* NumberedDealWindow() const { return &app->Hud().numberedDealWindow->GetNode(); }
};

TEST_F(CoveredTableTest, TheClockTheDecayAndTheHintWaitWhileAWindowCoversTheTable) {
  struct Route {
    const char* name;
    std::function<bool()> open;
    // Closes the windows one by one, the last one last; the steps before it leave one open.
    std::vector<std::function<bool()>> close;
  };
  const Route routes[] = {
      {"Numbered Deal",
       [this] { return driver->ChoosePlayMenu("Numbered Deal"); },
       // Its Close goes back to the play menu, which the Play button closes.
       {[this] { return TapIn(NumberedDealWindow(), "Close"); },
        [this] { return driver->TapNode(driver->HudButton("Play")); }}},
      {"Statistics",
       [this] { return driver->ChoosePlayMenu("Stats"); },
       {[this] { return TapIn(Window("StatsPref"), "Back"); }}},
      {"Rules",
       [this] { return driver->TapNode(driver->HudButton("Manual")); },
       {[this] { return TapIn(Window("ManualPref"), "Close"); }}},
      {"the play menu",
       [this] { return driver->OpenPlayMenu(); },
       {[this] { return driver->TapNode(driver->HudButton("Play")); }}},
      {"Settings, then the card faces",
       [this] {
         return driver->TapNode(driver->HudButton("Settings")) && TapIn(Window("SettingsPref"), "CardFace");
       },
       {[this] { return TapIn(Window("CardFacePref"), "Back"); },
        [this] { return TapIn(Window("SettingsPref")->FindDescendant("LeaveButtons"), "Back"); }}},
  };
  const auto solution = Solution(kDeal);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    store.DeleteAll();
    Open(kDeal);
    // Moves that pay, so the decay has points to take; the clock runs from the first.
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Play(solution[i]));
    driver->Wait(4.0);
    ASSERT_GE(Now().score, 2);

    ASSERT_TRUE(route.open());
    const Clocks covered = Now();
    for (std::size_t step = 0; step < route.close.size(); ++step) {
      driver->Wait(25.0);
      EXPECT_FLOAT_EQ(Now().seconds, covered.seconds) << "step " << step;
      EXPECT_EQ(Now().score, covered.score) << "step " << step;
      EXPECT_FLOAT_EQ(Now().decay, covered.decay) << "step " << step;
      EXPECT_FLOAT_EQ(Now().hint, covered.hint) << "step " << step;
      ASSERT_TRUE(route.close[step]()) << "step " << step;
    }
    ASSERT_TRUE(OpenWindows().empty());
    ASSERT_FALSE(app->Hud().popUpWindow->isOpened());
    ASSERT_FALSE(app->Hud().numberedDealWindow->isOpened());

    // Open again: the next decay falls a whole period after the last one, as if nothing came between.
    driver->Wait(12.0);
    EXPECT_GE(Now().seconds, covered.seconds + 12.0f);
    EXPECT_LT(Now().seconds, covered.seconds + 14.0f);
    EXPECT_EQ(Now().score, covered.score + control::ManagerLogic::SCORE_TIME_DECREASE);
  }
}

}  // namespace
}  // namespace e2e
