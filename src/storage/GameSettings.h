#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"
#include "storage/OrientationType.h"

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
  // Player options, stored in the "Setting" record.
  bool isSoundSet = true;
  bool isAutoCompleteSet = true;
  bool isComulativeVegasSet = false;
  bool isOneCardSet = false;
  bool isAutoTapMoveSet = true;
  bool isAutoHintSet = true;
  bool isHandSet = false;
  bool isStatusBar = true;
  bool isMoveTimeSet = true;
  bool isEffectSet = true;
  bool isCongratsScreenSet = true;
  bool isHighLightFreeCards = true;
  // The HUD's mark of whether the position can still be won.
  bool isWinnableMarkSet = true;
  // Cards no column can need any more go home by themselves after each move.
  bool isSafeMovesHomeSet = false;
  OrientationType orientationType = OrientationType::Portrait;
  int visualPlayBackgroundSet = 0;
  int visualCardBacksSet = 0;
  int visualCardFace = 2;
  int scoreComulativeVegasOne = 0;
  int scoreComulativeVegasThree = 0;
  int danceCurrentCounter = 0;
  int cardSlot = 4;

  // Game state, also stored in the record.
  bool isCalendarGame = false;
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
