// Saved games a hostile tester prepared: well-formed records that are not legal moves on the table
// they are replayed onto. The replay stops at the first bad one and the game goes on from there.
#include <string>

#include "GameFixture.h"
#include "control/stage/StageManager.h"
#include "game/driver/GameDriver.h"
#include "platform/Log.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace e2e {
namespace {

// Deal 1, as dealt:
//   1: JD KD 2S 4C 3S 6D 6S      5: 5D AD JS 4H 8H 6C
//   2: 2D KC KS 5C TD 8S 9C      6: 7H QC AS AC 2C 3D
//   3: 9H 9S 9D TS 4S 8D 2H      7: 7C KH AH 4D JH 8C
//   4: JC 5S QD QH TH QS 6H      8: 5H 3H 3C 7S 7D TC
// Card ids: suit x 13 + rank, suits D H C S. 3D = 3, 2C = 28, AD = 1, 5D = 5, KS = 52, KC = 39,
// 5C = 31, 3C = 29, 6S = 45, 6D = 6, 9C = 35.
constexpr const char* kGoodFirst = "3+-200+28*";  // 3D to the first free cell

class HostileSaveTest : public GameFixture {
 protected:
  // A saved game of deal 1 with this move list, resumed as a new process would.
  std::string Resume(const std::string& moves) {
    Open(1);
    Close();
    store.SetString(storage::PrefKeys::ContinueGame, moves);
    Open();
    return driver->Report();
  }
};

TEST_F(HostileSaveTest, AnIllegalRecordStopsTheReplayAndTheValidPartStays) {
  const struct {
    const char* name;
    std::string bad;
  } cases[] = {
      {"a wrong parent", "1+-201+2*"},                  // AD lies on 5D, not on 2D
      {"an unknown card", "99+-201+0*"},
      {"a king onto the diamond foundation", "52+-101+39*"},  // KS, buried under a run, to AD's place
      {"a run into one free cell", "31+-201+52*"},     // 5C with TD 8S 9C on it
      {"onto a buried card", "45+29+6*"},              // 6S onto 3C in the middle of column 8
      {"onto the occupied cell", "35+-200+47*"},        // 9C into the cell 3D holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    const std::string saved = std::string(kGoodFirst) + c.bad + "6+-201+3*";
    const std::string report = Resume(saved);
    EXPECT_NE(report.find("freecells: 3D - - -"), std::string::npos) << report;
    EXPECT_NE(report.find("6: 7H QC AS AC 2C\n"), std::string::npos) << report;
    EXPECT_TRUE(log.Contains("saved move 2 can't be replayed", platform::LogLevel::Error));
    // The saved list says what the table shows; the whole text is kept aside.
    EXPECT_EQ(store.GetString(storage::PrefKeys::ContinueGame), kGoodFirst);
    EXPECT_EQ(store.GetString(std::string(storage::PrefKeys::ContinueGame) + ".corrupt"), saved);
    // Undo takes back the one replayed move with no error.
    platform::LogCapture undoLog;
    driver->Undo();
    EXPECT_FALSE(undoLog.Contains("Can't", platform::LogLevel::Error));
    EXPECT_NE(driver->Report().find("6: 7H QC AS AC 2C 3D\n"), std::string::npos);
    Close();
  }
}

// A numbered deal chosen from the menu keeps its number and its moves up to the first bad record:
// resumed, it is still that deal, never a fresh one.
TEST_F(HostileSaveTest, AnUnreplayableNumberedGameKeepsItsDealAndItsValidMoves) {
  constexpr int kDeal = 617;
  const struct {
    const char* name;
    std::string bad;
  } cases[] = {
      {"an illegal record", "52+-101+39*"},
      {"an unknown card", "99+-201+0*"},
      {"a record that isn't one", "x+y+z*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    Open(1);
    ASSERT_TRUE(driver->DealNumbered(kDeal));
    std::string error;
    ASSERT_TRUE(Play(*solver::Move::Parse("1 a 1"), &error)) << error;
    const std::string played = driver->Report();
    const std::string valid = store.GetString(storage::PrefKeys::ContinueGame);
    ASSERT_FALSE(valid.empty());
    Close();
    store.SetString(storage::PrefKeys::ContinueGame, valid + c.bad);

    Open();
    const std::string resumed = driver->Report();
    EXPECT_NE(resumed.find("deal: 617\n"), std::string::npos) << resumed;
    EXPECT_EQ(resumed.substr(0, resumed.find("moves:")), played.substr(0, played.find("moves:")));
    EXPECT_EQ(store.GetString(storage::PrefKeys::ContinueGame), valid);
    Close();
  }
}

}  // namespace
}  // namespace e2e
