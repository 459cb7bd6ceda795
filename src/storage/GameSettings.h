#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"
#include "storage/OrientationType.h"
#include "storage/SettingFields.h"

namespace storage {

// A text file of the package, read when its owner loads.
struct TextAsset {
  std::string name;  // path below assets/
  std::string text;
};

// The player's options, the stored game state, the values that come with the package and the
// game-wide flags of one run. One shared instance, loaded from the "GameSettings" resource on
// first use.
class GameSettings : public platform::AbstractSingleton<GameSettings> {
 public:
  // Player options and the game state stored with them in the "Setting" record: one member for
  // each OPTION and STATE row of storage/SettingFields.h, with the option's default.
#define FC_SETTINGS_OPTION(type, setting, stored, init) type setting = init;
#define FC_SETTINGS_STATE(type, setting, stored) type setting{};
  FC_SETTING_FIELDS(FC_SETTINGS_OPTION, FC_SETTINGS_STATE, FC_SETTING_SKIP, FC_SETTING_SKIP)
#undef FC_SETTINGS_OPTION
#undef FC_SETTINGS_STATE
  // Stored too, each with a rule of its own (PlayerPrefAPI).
  OrientationType orientationType = OrientationType::Portrait;
  std::array<std::string, 2> calendarData;

  // Values of the package; read, never set.
  std::vector<int> calendarRankLevelUp;
  int danceTotalCounter = 0;
  int overflowRecordLimit = 0;
  TextAsset textAssetOneCard;
  TextAsset textAssetThreeCards;
  std::string url;

  // Run flags, not stored.
  std::string deviceUniqueIdentifier;
  std::string playerName;
  int startDay = 0;
  int startMonth = 0;
  int startYear = 0;
  bool randomDeal = false;
  bool isGameWon = false;
  int calendarGameDay = 0;
  int calendarGameMonth = 0;
  int calendarGameYear = 0;
  int calendarTryEarnPoints = 0;
  bool calendarIsOneCardSet = false;
  bool isGameStarted = false;
  bool isMenu = false;
  bool isCriticalChanges = false;
  bool isSocial = false;
  bool isNumberedGame = false;
  int customSeed = -1;

  // Loads "GameSettings" on first use. A missing or broken resource leaves the built-in values.
  static GameSettings& instance() { return Instance(); }

  // The values of the resource text (the JSON of assets/settings/GameSettings.json) over the
  // built-in ones. Returns false, changing nothing, when the text is not a JSON object.
  bool LoadResource(const std::string& json);

  // The tablet check of the orientation rule. The desktop counts as a tablet (the player's
  // option and the window's shape decide); the phone rules (always portrait) are chosen at start.
  static bool IsIpad() { return TabletSlot(); }
  static void SetIpad(bool tablet) { TabletSlot() = tablet; }

 private:
  void init() override;
  static bool& TabletSlot() {
    static platform::ProcessValue<bool> tablet{true};
    return tablet.Get();
  }
};

}  // namespace storage
