#pragma once

#include <string>

namespace shell {

// The start-up stages in the order the game passes them (12 is not used).
enum class LoadingStage {
  GameManagerInit = 0,
  ServiceDeps = 1,
  PingCheck = 2,
  RemoteConfig = 3,
  TimeServer = 4,
  ConnectionCheck = 5,
  VersionCheck = 6,
  AssetBundleInit = 7,
  AuthCheck = 8,
  LoadMainScene = 9,
  AttributionInit = 10,
  EnterMainScene = 11,
  AdManagerInit = 13,
};

inline constexpr int kLoadingStageSlots = 14;

std::string LoadingStageName(LoadingStage stage);

}  // namespace shell
