#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// The values the game takes from the remote configuration, with the defaults it starts from.
// Values a phone build sets on its scene object are chosen here for the desktop.
struct RemoteValues {
  std::string prodUrl;
  std::string stageUrl;
  double forceUpdateVersion = 0.0;
  std::string stagingVersion;
  std::string gameRatingLink;
  int showAdsLevel = 10;
  std::int64_t ShowRateDialog = 3;
  int bannerRefreshRate = 30;
  int levelRewardMean = 4;
  int timeBetweenRewarded = 60;
  int hideRewarded = 0;
  int minRewardedVidCoins = 10;
  int TimeBetweenInterstitials = 14;
  std::string showNoAds = "false";
  int showAtt = 1;
  int cameraTest = 1;
  int RatingTestEnabled = 0;
  int QualitySettings = 3;
  int DifficultyTest = -1;
  int OnlineDisabled = 1;
  int OnlineRoomSize = 16;
  int OnlineLobbyZoneLocked = -1;
  int OnlinePropsEnabled = 1;
  int adNetwork = 0;
  int screenSleepTime = -1;
  std::string DisabledPlayerStaticInfoIDs = "[]";
  bool showLunchNotifs = true;
  bool showNightNotifs = true;
  bool showEveningNotifs = true;
  bool CheckRatingVersion = true;
  float shopRareDiscoveryChance = 0.2f;
  bool AdditionalTrophiesForWinStreak = true;
  std::string leaderboardBotNames = "[\"Alex\", \"Sam\", \"Robin\"]";
  int leaderboardBotMaxTrophyToMimic = 4000;
  float leaderboardBotTrophyMultiplier = 0.92f;
  int leaderboardBotMaxTrophyLoadoutToUse = 4000;
  bool OnlyFaceUserCassettes = false;
  bool UseStorageForSaves = false;
  bool ShowRecommendedDecks = false;
  bool UsePinchTapes = true;
  float chestRareDiscoveryChance = 0.2f;
  int DelayAdSdkInit = 1;
  int FireChurn = 0;
  int churnTest = 0;
  std::string RemotePopup;
  bool UseUpgradeRoad = false;
  bool AlwaysAllowAds = false;
  int MaxAdRefetchDelay = 4;
  bool AllowDailySpin = false;
  bool LogEventsToMonitoring = true;
  std::string EventSendProbabilityJson = "{\"example_event\": 0.1, \"default_is_1\": 1}";
  bool UseVekoAds = false;
  std::string AdditionalExcludedDevices;
  std::string SpecialEventData;
  std::string PointEventData;
  int SanityCheck = 99;

  // The advertising periphery's device exclusion list, which "AdditionalExcludedDevices" extends.
  std::vector<std::string> excludedDevices;
};

}  // namespace shell
