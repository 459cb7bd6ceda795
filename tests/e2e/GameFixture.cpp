/*
 * Runs a whole game without a window for the end-to-end tests, and plays it through a driver.
 * Opening builds the world, then the host and the app on it, then the driver on both; closing
 * takes them down and resets the process state. The store and the random source belong to the
 * fixture and outlive each game, so closing and opening again acts as a restart of the program.
 * Moves and taps go through the driver, while longer waits advance the host in small steps until a
 * condition holds.
 */
#include "GameFixture.h"

#include <cstdlib>

#include "control/StatsSettings.h"
#include "control/LevelManager.h"
#include "control/stage/StageManager.h"
#include "platform/ProcessState.h"
#include "platform/scene/Node.h"
#include "solver/Solver.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/PopUpManager.h"
#include "support/OutputPath.h"

namespace e2e {

std::vector<std::string> RecordingSender::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, stat] : events) names.push_back(name);
  return names;
}

// Searches from the back, so the newest event of that name wins. With no match the test is marked
// failed, and the static empty stat keeps the returned reference valid.
const services::analytics::PlayerStat& RecordingSender::Last(const std::string& name) const {
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (it->first == name) return it->second;
  }
  ADD_FAILURE() << "no event " << name;
  static const services::analytics::PlayerStat none(false);
  return none;
}

GameFixture::GameFixture() {
  storage::PlayerPrefAPI::UseStore(&store);
  // From the third start on the rate-us pop-up would cover the table; these players have
  // declined it. The review tests clear the key.
  store.SetInt("userAccess", 0);
  platform::Random::SetShared(&random);
  dataFolder = OutputPath("e2e-data") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Emptied first, so files of an earlier run cannot be taken for a saved game.
  std::filesystem::remove_all(dataFolder);
  std::filesystem::create_directories(dataFolder);
}

GameFixture::~GameFixture() { Close(); }

// The hand choice travels through the store, because Open begins by closing everything held in
// memory.
void GameFixture::OpenAs(const platform::StageRect& stage, bool leftHanded, int deal) {
  screenWidth = stage.width;
  screenHeight = stage.height;
  storage::PlayerPrefAPI::Get();
  storage::GameSettings::instance().isHandSet = leftHanded;
  storage::PlayerPrefAPI::Set();
  storage::GameSettings::ResetInstance();
  Open(deal);
}

// A negative deal prepares none. beforeFirstFrame runs when the app exists but the driver does not
// yet, so it must not use the driver.
void GameFixture::Open(int deal, const std::function<void()>& beforeFirstFrame) {
  Close();
  world = std::make_unique<platform::World>();
  host = std::make_unique<backends::HeadlessHost>(*world, screenWidth, screenHeight);
  OnWorldMade();
  game::GameApp::Options options{dataFolder, &sender};
  options.speech = speech;
  app = std::make_unique<game::GameApp>(*world, options);
  if (deal >= 0) game::GameDriver::PrepareDeal(deal);
  if (beforeFirstFrame) beforeFirstFrame();
  driver = std::make_unique<game::GameDriver>(*app, *host);
  ASSERT_TRUE(driver->Settle());
}

// The game is closed before the store is wiped, so nothing it might write while closing survives.
// Landscape is the small portrait size with its sides swapped.
void GameFixture::OpenFresh(bool portrait, int deal) {
  Close();
  screenWidth = portrait ? kSmallWidth : kSmallHeight;
  screenHeight = portrait ? kSmallHeight : kSmallWidth;
  store.DeleteAll();
  Open(deal);
}

int GameFixture::CardsHome() const {
  int home = 0;
  for (table::CardItem* slot : app->View().foundationStacks) home += static_cast<int>(driver->Pile(*slot).size());
  return home;
}

// The comparisons are strict, so rects that only touch do not overlap: with a right edge at 10 and
// a left edge at 10, 10 < 10 is false.
bool GameFixture::Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.Left() < b.Right() && b.Left() < a.Right() && a.Bottom() < b.Top() && b.Bottom() < a.Top();
}

// Takes down in the reverse order of Open, since each object refers to those made before it. With
// nothing open the resets do nothing.
void GameFixture::Close() {
  driver.reset();
  app.reset();
  host.reset();
  world.reset();
  // A new process starts from nothing but what the store kept.
  platform::ResetProcessState();
  storage::PlayerPrefAPI::UseStore(&store);
  platform::Random::SetShared(&random);
}

bool GameFixture::Play(const solver::Move& move, std::string* error) {
  return driver->HasCardInput() ? driver->Drag(move, error) : driver->ReportDrop(move, error);
}

bool GameFixture::TapTop(solver::Place place) {
  return driver->HasCardInput() ? driver->Tap(place) : driver->ReportTap(place);
}

// A failed solve is only recorded, and the moves are still returned, so a caller that indexes them
// must allow for a short list.
std::vector<solver::Move> GameFixture::Solution(int deal) {
  solver::Solver solver;
  const auto result = solver.SolveDeal(deal);
  EXPECT_EQ(result.outcome, solver::Outcome::Solved) << "deal " << deal;
  return result.moves;
}

void GameFixture::PlayToWin(const std::vector<solver::Move>& moves) {
  for (std::size_t i = 0; i < moves.size(); ++i) {
    std::string error;
    ASSERT_TRUE(Play(moves[i], &error)) << "move " << i + 1 << " (" << moves[i].ToString() << "): " << error;
  }
  // The win window, then the card dance of about 23 s when effects are on.
  RunUntil([this] { return IsOpen("ResultPref"); }, 45.0);
}

// The condition is tested before each step of 0.1 s, so one that already holds costs no time. It
// is tested again after the loop and must bear repeated calls.
void GameFixture::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  for (double t = 0.0; t < limitSeconds && !done(); t += 0.1) host->Advance(0.1);
  ASSERT_TRUE(done()) << "still waiting after " << limitSeconds << " s";
  driver->Settle();
}

control::Winnability GameFixture::WaitForVerdict() {
  EXPECT_TRUE(driver->WaitForVerdict()) << "no answer of the winnability check";
  return Stage().GetWinnability();
}

std::vector<std::string> GameFixture::OpenWindows() const { return app->PopUps().OpenWindows(); }

bool GameFixture::IsOpen(const std::string& templateName) const { return app->PopUps().IsOpen(templateName); }

platform::Node* GameFixture::Find(const std::string& name) const { return world->Root().FindDescendant(name); }

std::filesystem::path GameFixture::OutputPath(const std::string& file) { return test_support::OutputPath(file); }

}  // namespace e2e
