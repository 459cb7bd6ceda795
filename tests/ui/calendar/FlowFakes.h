#pragma once

#include <string>
#include <vector>

#include "control/IStageFlow.h"
#include "control/LevelManager.h"
#include "platform/Random.h"
#include "storage/GameSettings.h"
#include "table/ITableSaveData.h"

namespace ui::testing {

// The saved move list of the table, recording what the calendar asks of it.
class RecordingTableSave : public table::ITableSaveData {
 public:
  void ClearAllDataCard(bool resetDailyChallengeGame) override {
    calls.push_back(resetDailyChallengeGame ? "ClearAll" : "Clear");
  }
  void UpdateDailyChallenge() override { calls.push_back("UpdateDaily"); }
  std::vector<std::string> calls;
};

// The game controller's side of a new game as far as the deal: the real deal selection picks the
// deal number. Playing the deal out belongs to the controller, which is not part of these tests.
class DealingStage : public control::IStageFlow {
 public:
  // A deal selection over the settings live at the time, as the controller makes one per scene.
  void OnNewGame(bool, int) override {
    control::LevelManager levels(storage::GameSettings::instance(), random);
    deals.push_back(levels.ChooseDealSeed(1));
  }
  void OnRestartGame() override {}
  void OnContinueGame() override {}
  void OnPause() override {}
  bool CanContinueGame() const override { return false; }
  void ClearAllDataCard(bool) override {}

  platform::Random random{7};
  std::vector<int> deals;
};

}  // namespace ui::testing
