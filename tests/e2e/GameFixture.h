#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backends/headless/HeadlessHost.h"
#include "control/solve/Winnability.h"
#include "game/GameApp.h"
#include "game/driver/GameDriver.h"
#include "platform/ISpeech.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Random.h"
#include "platform/scene/Geometry.h"
#include "platform/world/StageFit.h"
#include "platform/world/World.h"
#include "services/analytics/IPlayerStatSender.h"
#include "services/analytics/PlayerStat.h"
#include "solver/Move.h"
#include "support/FreshProcess.h"

namespace e2e {

// Every analytics event the game sent, in order.
class RecordingSender : public services::analytics::IPlayerStatSender {
 public:
  void Send(const std::string& name, const services::analytics::PlayerStat& stat) override {
    events.emplace_back(name, stat);
  }
  std::vector<std::string> Names() const;
  // The last event of this name; fails the test when there is none.
  const services::analytics::PlayerStat& Last(const std::string& name) const;
  std::vector<std::pair<std::string, services::analytics::PlayerStat>> events;
};

// The game in a headless portrait world over one memory store that outlives the worlds, so a
// test can end a run and open the next on the same data, as a restarted process would.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  // Half the size, for tests that turn the window and draw: their checks are in canvas units,
  // and a quarter of the pixels rasterizes the sprites in a quarter of the time.
  static constexpr int kSmallWidth = kWidth / 2;
  static constexpr int kSmallHeight = kHeight / 2;

  GameFixture();
  ~GameFixture() override;

  // A new world on the store; with deal >= 0 its first deal is that numbered deal, fresh.
  // beforeFirstFrame runs once the scene is built, before the controller starts play.
  void Open(int deal = -1, const std::function<void()>& beforeFirstFrame = {});
  // Ends the world and everything in it.
  void Close();
  // A fresh store and a half-size window of this orientation, then Open(deal).
  void OpenFresh(bool portrait, int deal);
  // Opens deal as a window of this stage shows it, with the playing hand stored as the player
  // would leave it in the settings.
  void OpenAs(const platform::StageRect& stage, bool leftHanded, int deal);
  // Runs in Open once the world and its host are made, before the game is built in it.
  virtual void OnWorldMade() {}

  // Plays a move the way the table's input allows: pointer drags once the cards take pointer
  // input, else the drop as the input reports it.
  bool Play(const solver::Move& move, std::string* error = nullptr);
  bool TapTop(solver::Place place);
  // A solver solution of the deal; fails the test when there is none.
  static std::vector<solver::Move> Solution(int deal);
  // Plays the moves in order, then lets the table run until the result window is up.
  void PlayToWin(const std::vector<solver::Move>& moves);
  void RunUntil(const std::function<bool()>& done, double limitSeconds = 30.0);
  // Runs frames, letting real time pass for the solver's worker, until the table is still and
  // the check of its position has answered; gives the answer.
  control::Winnability WaitForVerdict();

  control::StageManager& Stage() const { return app->Stage(); }
  // The template names of the open windows, bottom first.
  std::vector<std::string> OpenWindows() const;
  bool IsOpen(const std::string& templateName) const;
  // The cards on the foundations.
  int CardsHome() const;
  // Whether two rectangles share some area (touching edges do not count).
  static bool Overlap(const platform::Rect& a, const platform::Rect& b);
  // The text of the first text node named so under the window stack, or "<none>".
  platform::Node* Find(const std::string& name) const;
  static std::filesystem::path OutputPath(const std::string& file);

  // The virtual screen the next Open makes.
  int screenWidth = kWidth;
  int screenHeight = kHeight;
  test_support::FreshProcess fresh;
  platform::MemoryPrefStore store;
  platform::Random random{20240611};
  RecordingSender sender;
  // The speech the next Open gives the game; nullptr: none.
  platform::ISpeech* speech = nullptr;
  std::filesystem::path dataFolder;
  std::unique_ptr<platform::World> world;
  std::unique_ptr<backends::HeadlessHost> host;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<game::GameDriver> driver;
};

}  // namespace e2e
