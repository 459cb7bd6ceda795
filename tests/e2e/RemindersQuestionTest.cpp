// The daily reminders are asked for once, after the player's first won daily challenge, and the
// answer is the settings' switch, kept across processes.
#include <string>

#include "GameFixture.h"

#include "game/driver/GameDriver.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/PopUpManager.h"
#include "ui/windows/DialogWindowScreen.h"

namespace e2e {
namespace {

class RemindersQuestionTest : public GameFixture {
 protected:
  platform::Node* Front() const {
    const ui::PopUpData* front = app->PopUps().animator->Front();
    return front && !front->alive.expired() ? front->obj : nullptr;
  }
  // The window in front, a dialog named by its head.
  std::string Facing() const {
    const platform::Node* window = Front();
    if (!window) return "";
    std::string name = window->Name();
    if (const auto* dialog = window->GetComponent<ui::DialogWindowScreen>()) name += " " + dialog->headText->String();
    return name;
  }
  void WinTodaysChallenge() {
    ASSERT_TRUE(driver->PlayDaily());
    PlayToWin(Solution(storage::PlayerPrefAPI::GetDailyChallengeDeckSeed()));
    driver->Settle();
  }
  void TapButton(std::size_t index) {
    platform::Node* row = Front() ? game::GameDriver::ShownDescendant(*Front(), "Buttons") : nullptr;
    ASSERT_NE(row, nullptr);
    ASSERT_LT(index, row->ChildCount());
    ASSERT_TRUE(driver->TapNode(row->Child(index)));
  }
};

TEST_F(RemindersQuestionTest, TheFirstWonDailyChallengeAsksOnceAndTheAnswerIsKept) {
  constexpr int kEscape = -1;
  struct Case {
    const char* name;
    int button;  // or kEscape
    bool reminders;
  };
  const Case cases[] = {{"Remind me", 0, true}, {"No, thanks", 1, false}, {"Escape declines", kEscape, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    Open(1);
    EXPECT_FALSE(storage::GameSettings::instance().isDailyRemindersSet) << "off until asked for";

    // A numbered deal won asks nothing.
    PlayToWin(Solution(1));
    driver->Settle();
    ASSERT_EQ(Facing(), "ResultPref");
    TapButton(0);  // New Game
    driver->Settle();

    WinTodaysChallenge();
    ASSERT_EQ(Facing(), "DialogPref DAILY REMINDERS");
    if (c.button == kEscape) {
      host->Key(platform::Key::Escape);
      driver->Settle();
    } else {
      TapButton(static_cast<std::size_t>(c.button));
    }
    EXPECT_EQ(Facing(), "ResultPref") << "the result window is there again";
    EXPECT_EQ(storage::GameSettings::instance().isDailyRemindersSet, c.reminders);

    // The answer in the next process, and no second question.
    driver->Quit();
    Close();
    Open();
    EXPECT_EQ(storage::GameSettings::instance().isDailyRemindersSet, c.reminders);
    EXPECT_TRUE(storage::GameSettings::instance().isRemindersAsked);
    WinTodaysChallenge();
    EXPECT_EQ(Facing(), "ResultPref");
    Close();
  }
}

}  // namespace
}  // namespace e2e
