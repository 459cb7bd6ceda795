/*
 * Turns a start-up stage into readable text, as used in the stage machine's error message.
 */
#include "shell/LoadingStage.h"

namespace shell {

std::string LoadingStageName(LoadingStage stage) {
  switch (stage) {
    case LoadingStage::GameManagerInit: return "GameManagerInit";
    case LoadingStage::ServiceDeps: return "ServiceDeps";
    case LoadingStage::PingCheck: return "PingCheck";
    case LoadingStage::RemoteConfig: return "RemoteConfig";
    case LoadingStage::TimeServer: return "TimeServer";
    case LoadingStage::ConnectionCheck: return "ConnectionCheck";
    case LoadingStage::VersionCheck: return "VersionCheck";
    case LoadingStage::AssetBundleInit: return "AssetBundleInit";
    case LoadingStage::AuthCheck: return "AuthCheck";
    case LoadingStage::LoadMainScene: return "LoadMainScene";
    case LoadingStage::AttributionInit: return "AttributionInit";
    case LoadingStage::EnterMainScene: return "EnterMainScene";
    case LoadingStage::AdManagerInit: return "AdManagerInit";
  }
  // Reached only by a value without an enumerator: 12 comes back as "12". With no default case
  // above, a compiler can warn when a new stage lacks its name.
  return std::to_string(static_cast<int>(stage));
}

}  // namespace shell
