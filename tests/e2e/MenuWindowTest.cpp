// The menu window as the player meets it: the game starts on the table without it; the HUD's Menu
// button opens it and it stays with its entries; Play goes back to the game as it was left.
#include <string>
#include <vector>

#include "GameFixture.h"

#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;

class MenuWindowTest : public GameFixture {
 protected:
  int Sent(const std::string& name, std::size_t from) const {
    int count = 0;
    for (std::size_t i = from; i < sender.events.size(); ++i) count += sender.events[i].first == name;
    return count;
  }
};

TEST_F(MenuWindowTest, TheGameStartsOnTheTableAndTheMenuButtonOpensAMenuThatWaits) {
  Open(kDeal);
  EXPECT_TRUE(OpenWindows().empty()) << "the game opens onto the table";
  ASSERT_TRUE(Play(Solution(kDeal)[0]));
  const std::string table = driver->Report();
  const std::size_t events = sender.events.size();

  ASSERT_TRUE(driver->TapNode(driver->HudButton("Menu")));
  driver->Wait(3.0);
  ASSERT_EQ(OpenWindows(), std::vector<std::string>{"MenuPref"});
  platform::Node* menu = Find("MenuPref");
  for (const char* entry : {"Play", "DailyChallenge", "Settings"}) {
    EXPECT_NE(game::GameDriver::ShownDescendant(*menu, entry), nullptr) << entry;
  }
  EXPECT_EQ(Sent("View", events), 0) << "no deal was dealt under the menu";
  EXPECT_TRUE(storage::GameSettings::instance().isMenu);

  ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*menu, "Play")));
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_FALSE(storage::GameSettings::instance().isMenu);
  EXPECT_EQ(Sent("View", events), 0) << "Play dealt the game again";
  EXPECT_EQ(Stage().managerLogic->moves, 1);
  // The game as it was left: its cards where they were, and its move still to undo.
  const std::string back = driver->Report();
  EXPECT_EQ(back.substr(0, back.find("moves:")), table.substr(0, table.find("moves:")));
  ASSERT_FALSE(Stage().executor.executedCommands.empty());
  driver->Undo();
  EXPECT_EQ(Stage().executor.executedCommands.size(), 0u) << driver->Report();
}

}  // namespace
}  // namespace e2e
