#pragma once

#include <string>
#include <vector>

#include "control/StatsSettings.h"
#include "control/stage/IStageSettings.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "support/HeadlessFixture.h"
#include "table/ITableLook.h"
#include "ui/BackScreen.h"
#include "ui/PopUpManager.h"

namespace ui::testing {

// The table and the controller as the window stack hands them to the windows: each call noted
// by name.
class RecordingTable : public table::ITableLook, public control::IStageSettings {
 public:
  void UpdateViewSettings() override { calls.push_back("look"); }
  void HighLightFreeCards() override { calls.push_back("dimming"); }
  void VisibleSlotFreeCell() override { calls.push_back("free cells"); }
  void ChangeCardFace() override { calls.push_back("faces"); }
  void ShowBackground() override { calls.push_back("felt"); }
  void ButtonAutoComplete() override { calls.push_back("auto-complete"); }
  void GeneralRestartGame() override { calls.push_back("restart"); }
  std::vector<std::string> calls;
};

// A portrait world on a 1080 x 1920 virtual screen with a memory store, the statistics store and
// the window stack; every test starts from fresh shared settings.
class UiFixture : public test_support::HeadlessFixture {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  UiFixture() : HeadlessFixture(kWidth, kHeight) {
    storage::PlayerPrefAPI::UseStore(&store);
    stats = world.Root().CreateChild("Stats")->AddComponent<control::StatsSettings>();
    stats->Load();
    manager = &PopUpManager::Ensure(world);
    manager->backScreen->onQuit = [this] { ++quits; };
    host.Advance(0.05);
  }

  storage::GameSettings& Settings() { return storage::GameSettings::instance(); }

  // The first node of this name under the window stack, or nullptr.
  platform::Node* Find(const std::string& name) const { return world.Root().FindDescendant(name); }
  std::string TextOf(const platform::Node* node) const {
    const auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
    return text ? text->String() : "<none>";
  }
  std::string TextAt(const std::string& path) const {
    return TextOf(world.Root().Find(path));
  }

  control::StatsSettings* stats = nullptr;
  PopUpManager* manager = nullptr;
  int quits = 0;
};

}  // namespace ui::testing
