// A store that had to be kept aside is told to the player once, in a window of the table that
// its OK closes, and the game plays on.
#include <fstream>
#include <string>

#include "GameFixture.h"
#include "game/GameStartup.h"
#include "platform/SqlitePrefStore.h"
#include "platform/scene/Text.h"
#include "platform/scene/Node.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/DialogWindowScreen.h"

namespace e2e {
namespace {

class StoreNoticeTest : public GameFixture {
 protected:
  // Looked up afresh on each call, and null while no dialog is open.
  ui::DialogWindowScreen* Dialog() const {
    platform::Node* node = Find("DialogPref");
    return node ? node->GetComponent<ui::DialogWindowScreen>() : nullptr;
  }
};

TEST_F(StoreNoticeTest, ADamagedStoreIsToldOnceAndOkClosesTheWindow) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // startup object looks for its store.
  std::ofstream(dataFolder / platform::SqlitePrefStore::kFileName, std::ios::binary) << std::string(6000, '#');
  {
    game::GameStartup startup({dataFolder, std::nullopt, false});
    startup.LoadProgress();
    Open(617);
    // The damage is met before the table exists, and the sink needs the table to show a window, so
    // it is set only after Open.
    startup.SetNoticeSink([this](const game::GameStartup::Notice& notice) { app->ShowNotice(notice.head, notice.text); });
    driver->Settle();
    ASSERT_TRUE(IsOpen("DialogPref"));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->headText->String(), "SAVED DATA");
    host->Render();
    EXPECT_TRUE(host->SavePng(OutputPath("e2e-store-kept-aside.png")));

    ASSERT_EQ(Dialog()->buttons.size(), 1u);
    host->Tap(host->ScreenCenterOf(Dialog()->buttons.front()->GetNode()));
    driver->Settle();
    EXPECT_FALSE(IsOpen("DialogPref"));
    std::string error;
    EXPECT_TRUE(Play(Solution(617).front(), &error)) << error;

    // The sink reaches into app, so it is removed before Close takes the table down.
    startup.SetNoticeSink(nullptr);
    Close();
    startup.Shutdown();
  }
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "prefs.sqlite.corrupt"));
  // The startup object is gone by now, so preferences are pointed back at the fixture's own store.
  storage::PlayerPrefAPI::UseStore(&store);
}

}  // namespace
}  // namespace e2e
