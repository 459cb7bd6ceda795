/*
 * Builds a complete game around one deal and takes it apart again, with a way to feed it solver
 * moves. The settings, preference store and random source are process-wide, so the constructor
 * points them at this object and the destructor detaches them; two live instances would overwrite
 * each other's.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "backends/headless/HeadlessHost.h"
#include "control/LevelManager.h"
#include "control/stage/StageManager.h"
#include "game/GameApp.h"
#include "game/driver/GameDriver.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Random.h"
#include "platform/world/World.h"
#include "solver/Move.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"

// The whole game dealt on a numbered deal in a headless 1080 x 1920 world over a memory store,
// settled, for the benchmarks of its frames.
struct HeadlessGame {
  platform::MemoryPrefStore store;
  platform::Random random{7};
  std::unique_ptr<platform::World> world;
  std::unique_ptr<backends::HeadlessHost> host;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<game::GameDriver> driver;

  explicit HeadlessGame(int deal) {
    // The shared state is replaced before the app exists, so its construction already runs against
    // this store and random source.
    storage::GameSettings::ResetInstance();
    storage::PlayerPrefAPI::UseStore(&store);
    platform::Random::SetShared(&random);
    control::LevelManager::ResetRemoteConfig();
    const auto folder = std::filesystem::temp_directory_path() / "freecell-bench-game";
    std::filesystem::create_directories(folder);
    world = std::make_unique<platform::World>();
    host = std::make_unique<backends::HeadlessHost>(*world, 1080, 1920);
    app = std::make_unique<game::GameApp>(*world, game::GameApp::Options{folder, nullptr});
    // The driver's constructor takes no deal number, so the deal is set beforehand.
    game::GameDriver::PrepareDeal(deal);
    driver = std::make_unique<game::GameDriver>(*app, *host);
    driver->Settle();
  }
  ~HeadlessGame() {
    // Reset by hand because members are destroyed only after this body, when the shared pointers
    // are already null. Users go before what they refer to: driver, app, host, world.
    driver.reset();
    app.reset();
    host.reset();
    world.reset();
    platform::Random::SetShared(nullptr);
    storage::PlayerPrefAPI::UseStore(nullptr);
    storage::GameSettings::ResetInstance();
  }

  // The move as the card input reports a drop.
  bool Drop(const solver::Move& move) {
    table::CardItem* card = driver->CardAt(move.from, move.count);
    if (!card) return false;
    table::CardItem* slot = driver->SlotOf(move.to, card->Suit());
    if (!slot) return false;
    app->Stage().OnClickAnywhere();
    // The target is the last card of the destination's chain. The outcome isn't checked, so true
    // means the drop was reported, not that the rules accepted it.
    app->Stage().OnDropCard(card->Id(), card->parentCard()->Id(), {slot->getChildestCard()->Id()});
    return true;
  }
};
