/*
 * Carries the program from the splash through the loading screen to the game, and owns what
 * outlives a single scene. The constructor sets up the date source, remote configuration,
 * monitoring and orientation and registers three scenes; Start then loads the first. Entering the
 * preload scene creates the application object with its hooks, while the stage scene loads stores,
 * art and felt as a step and then builds the GameApp on top of them. Many callbacks hold plain
 * pointers into this object, so the destructor takes down game, nodes and hooks before the members
 * go.
 */
#include "game/GameShell.h"

#include <limits>

#include "control/LevelManager.h"
#include "daily/DateSource.h"
#include "game/ReviewServices.h"
#include "game/ShellExperimentValues.h"
#include "game/TrustedDateSource.h"
#include "platform/DDOL.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/UrlOpener.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/world/SceneManager.h"
#include "game/OrientationHooks.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "storage/GameSettings.h"
#include "platform/world/World.h"
#include "services/analytics/AnalyticsChannels.h"
#include "services/analytics/PlayerStat.h"
#include "shell/AndroidANRInfo.h"
#include "services/localization/LocalizationManager.h"
#include "shell/LoadingScreen.h"
#include "shell/RemoteConfigService.h"
#include "shell/RemoteKeys.h"
#include "shell/Splash.h"
#include "shell/MonitoringChannel.h"
#include "shell/TcpStartupPing.h"
#include "shell/VekoGameManager.h"
#include "shell/TrustedTimeFetch.h"
#include "shell/VekoNetworkUtils.h"
#include "storage/ExperimentValues.h"
#include "storage/PlayerPrefAPI.h"
#include "ui/PopUpManager.h"
#include "ui/windows/SettingsScreen.h"

namespace game {
namespace {

constexpr const char* kTag = "Game";
// The application object's tag: a second "_preload" finds the first by it and gives way.
constexpr const char* kAppTag = "GameManager";

// The configured ping address, else the configuration's own host; nothing without either.
std::unique_ptr<shell::IStartupPing> DefaultPing(const std::string& configUrl, int limitMs) {
  // The product's own address is preferred. AddressOf is tried only when the host is empty, and it
  // then fills in both host and port from the configuration's URL.
  std::string host = platform::product::kPingHost;
  std::uint16_t port = platform::product::kPingPort;
  if (host.empty() && !shell::TcpStartupPing::AddressOf(configUrl, host, port)) return nullptr;
  return std::make_unique<shell::TcpStartupPing>(host, port, std::chrono::milliseconds(limitMs));
}

}  // namespace

GameShell::GameShell(platform::World& world, Options options) : world_(world), options_(std::move(options)) {
  // A clock given in the options replaces the shared one, and the date source built on it is what
  // the daily code sees from here on.
  shell::TrustedClock& clock = options_.clock ? *options_.clock : shell::TrustedClock::Shared();
  today_ = std::make_unique<TrustedDateSource>(clock);
  daily::DateSource::Install(today_.get());
  // A ready-made service from the options is taken over; otherwise one is built that keeps its
  // cache file in the data folder.
  remoteConfig_ = std::move(options_.remoteConfig);
  if (!remoteConfig_) {
    remoteConfig_ = std::make_unique<shell::RemoteConfigService>(
        shell::RemoteConfigService::Config{options_.configUrl,
                                           options_.dataFolder / shell::RemoteConfigService::kCacheFileName},
        shell::RemoteKeys::WhyUnusable);
  }
  // The alerts come before the monitoring channel, which is built on a reference to them.
  alerts_ = std::make_unique<StandardModules::VekoNetworkUtils>(world_.GetDispatcher());
  monitoring_ = std::make_unique<shell::MonitoringChannel>(*alerts_);
  scenes_ = &platform::SceneManager::Create(world_);
  // Must follow the creation of the scene manager, since both calls below use scenes_.
  SetUpOrientation();
  RegisterScenes();
}

void GameShell::SetUpOrientation() {
  using services::orientation::DeviceOrientationHandler;
  DeviceOrientationHandler::Hooks hooks = OrientationHooks(world_, options_.deviceOrientation);
  // Added to the world's standard hooks before they are moved into the handler; the pointer is
  // copied, so the hook does not depend on this object.
  hooks.activeScene = [scenes = scenes_] { return scenes->ActiveScene(); };
  DeviceOrientationHandler::instance(world_).Setup(storage::GameSettings::IsIpad(), std::move(hooks));
}

GameShell::~GameShell() {
  // The game goes first, as its own teardown still uses the world and the nodes it took over.
  game_.reset();
  // A null entry belongs to a scene already left, to a manager made elsewhere, or to a felt the
  // game has taken. A felt still set here was loaded, but the stage was never entered.
  for (platform::Node* node : {splash_, preload_, app_, localization_, felt_}) {
    if (node) node->Destroy();
  }
  // Clears out the destroyed nodes now, while the services their components were given are still
  // held by this object.
  world_.FlushDestroyed();
  DisconnectAnalytics();
  storage::ExperimentValues::Install(nullptr);
  daily::DateSource::Install(nullptr);
}

void GameShell::Start() { scenes_->LoadScene(kSplashScene); }

void GameShell::RegisterScenes() {
  // A registration has three parts: the loading steps, what to do on entry and what to do on
  // leaving. The splash has no steps and is told which scene follows it.
  scenes_->Register(kSplashScene, {{},
                                   [this] {
                                     splash_ = world_.Root().CreateChild("Splash");
                                     splash_->AddComponent<shell::Splash>(*scenes_, kPreloadScene);
                                   },
                                   [this] {
                                     splash_->Destroy();
                                     splash_ = nullptr;
                                   }});
  scenes_->Register(kPreloadScene, {{}, [this] { ActivatePreload(); }, [this] {
                                      // The loading screen lives under the preload node, so the
                                      // longer-lived manager has to drop its pointer before that
                                      // node is destroyed.
                                      if (manager_) manager_->loadingScreen = nullptr;
                                      preload_->Destroy();
                                      preload_ = nullptr;
                                    }});
  // The stores and the art load as a step, while the loading screen turns.
  scenes_->Register(kStageScene, {{[this] {
                                    // The felt comes last because it shows the player's chosen
                                    // background, which needs both the stored choice and the
                                    // registered art.
                                    GameApp::LoadProgress();
                                    GameApp::RegisterArt(world_);
                                    felt_ = &GameApp::BuildFelt(world_).GetNode();
                                  }},
                                  [this] { ActivateStage(); },
                                  {}});
}

void GameShell::ActivatePreload() {
  preload_ = world_.Root().CreateChild(kPreloadScene);
  // The node is remembered only when the manager is made here, so the destructor leaves one from
  // elsewhere alone.
  if (services::localization::LocalizationManager::instance() == nullptr) {
    localization_ = &GameApp::AddLocalization(world_, options_.prefs ? *options_.prefs : storage::PlayerPrefAPI::Store());
  }
  shell::LoadingScreen& screen = shell::LoadingScreen::Build(*preload_, world_);
  // Shown once the application object has put its tip and version on it.
  preload_->SetActive(false);

  shell::VekoGameManager::Services services;
  services.scenes = scenes_;
  services.remoteConfig = remoteConfig_.get();
  services.clock = options_.clock;
  services.prefs = options_.prefs;
  services.dialog = options_.dialog;
  services.openUrl = options_.openUrl;
  // A ping from the options is moved out and used as it is; the default one gets a limit of 1000
  // ms and may be null when no address is known.
  services.ping = options_.ping ? std::move(options_.ping) : DefaultPing(options_.configUrl, 1000);

  // The application object outlives the scenes: its node belongs to no scene.
  app_ = world_.Root().CreateChild("__app");
  // The node stays inactive until the end of this method, so the manager's hooks, values and
  // experiment source are in place before it goes live.
  app_->SetActive(false);
  app_->SetTag(kAppTag);
  app_->AddComponent<platform::DDOL>()->uniqueTagForThisDDOL = kAppTag;
  manager_ = app_->AddComponent<shell::VekoGameManager>(std::move(services));
  manager_->loadingScreen = &screen;
  manager_->applicationId = platform::product::kApplicationId;
  manager_->remote.values.gameRatingLink = platform::product::StorePageUrl();
  manager_->updateGameLink = platform::product::StorePageUrl();
  // Captures this object, so the alerts must last as long as the manager can report something.
  manager_->remote.onAlert = [this](const std::string& message) { alerts_->YeetMessageToAlertsChannel(message); };
  manager_->remote.onLevelCategories = [](const std::string& text) { control::LevelManager::ProcessRemoteConfig(text); };
  manager_->hooks.onStarted.push_back([this] { preload_->SetActive(true); });
  // The game is looked up when the request comes: before the stage is entered there is none, and
  // the request is dropped.
  manager_->hooks.showRatePopup = [this](platform::Node*) {
    if (game_) game_->Reviews().ShowRatePopup();
  };
  InstallTrustedTime();
  // Runs after the defaults and before activation, so the caller can replace a hook or value set
  // above, the time hook included.
  if (options_.configureManager) options_.configureManager(*manager_);
  ConnectAnalytics();
  experiments_ = std::make_unique<ShellExperimentValues>(*manager_);
  storage::ExperimentValues::Install(experiments_.get());
  app_->SetActive(true);
}

void GameShell::InstallTrustedTime() {
  // Without time servers the manager's time hook is left as it is.
  if (!options_.timeServers) return;
  // Drawn here, on the main thread: the daytime query's own random source is seeded with it.
  const auto seed = static_cast<std::uint64_t>(platform::Random::Shared().Range(0, std::numeric_limits<int>::max()));
  timeFetch_ = std::make_unique<StandardModules::TrustedTimeFetch>(
      StandardModules::TrustedTimeFetch::StandardSources(*options_.timeServers, seed));
  // The hook holds a plain pointer to the fetch, which timeFetch_ keeps alive beyond this method.
  manager_->hooks.synchronizeTime = [fetch = timeFetch_.get()](shell::VekoGameManager& manager) {
    manager.StartRoutine(fetch->SetGameStartedTime([&manager](const StandardModules::TrustedTimeFetch::Outcome& outcome) {
      // A failed fetch is passed on as an empty value, so the manager is told in either case and
      // never gets a time from an unsuccessful outcome.
      manager.OnTimeSynchronized(outcome.success ? std::optional(outcome.trustedNow) : std::nullopt);
    }));
  };
}

// Adds to the services the GameApp has already filled in; it sets only what the settings window
// needs from the shell.
void GameShell::WireSettingsWindow(ui::WindowServices& services) const {
  services.nativeDialog = options_.dialog;
  // With no opener in the options, both links stay unset.
  if (options_.openUrl) {
    services.openUrl = [open = options_.openUrl](const std::string& address) { open(address); };
    // The policy page is a file among the resources. Its path is worked out here, and turned into
    // a file address when the link is used.
    const std::filesystem::path page = world_.GetResources().Root() / platform::product::kPrivacyPolicyPage;
    services.openPrivacyPolicy = [open = options_.openUrl, page] { open(platform::UrlOpener::FileAddress(page)); };
  }
  // The text is put together at each call, so it shows the system language of that moment.
  services.feedbackBody = [] {
    ui::SettingsScreen::FeedbackInfo info;
    info.version = FREECELL_VERSION;
    // The desktop has no advertising id, no install attribution and no push messaging.
    info.language = platform::Device::SystemLanguage();
    info.model = platform::Device::Model();
    info.os = platform::Device::OperatingSystem();
    return ui::SettingsScreen::FeedbackBody(info);
  };
}

// The analytics fan-out reads the remote configuration's status, the monitoring switch and the
// sampling table from the application object, and samples into the monitoring post.
void GameShell::ConnectAnalytics() {
  auto& channels = services::analytics::AnalyticsChannels::Installed();
  channels.monitoring = monitoring_.get();
  const shell::VekoGameManager* manager = manager_;
  // Asked anew at each call: the answer is false during start-up and turns true once the
  // configuration has been fetched successfully.
  channels.remoteConfigReady = [manager] {
    return manager->remoteConfigInitialized == shell::RemoteConfigStatus::Success;
  };
  channels.logEventsToMonitoring = [manager] { return manager->remote.values.LogEventsToMonitoring; };
  services::analytics::PlayerStat::remoteConfigSummary = [manager] { return manager->remote.experiments.ConfigInfo(); };
  // The hang report names the scene the game was in.
  shell::AndroidANRInfo::Instance().activeSceneName = [scenes = scenes_] { return scenes->ActiveScene(); };
  // An event missing from the table gives an empty result, which is not the same as a listed
  // probability of 0. With a single entry of 0.25, that event returns 0.25 and other names return
  // nothing.
  channels.eventSendProbability = [manager](const std::string& name) -> std::optional<float> {
    const auto& table = manager->EventSendProbability();
    if (const auto found = table.find(name); found != table.end()) return found->second;
    return std::nullopt;
  };
}

void GameShell::DisconnectAnalytics() {
  auto& channels = services::analytics::AnalyticsChannels::Installed();
  // Cleared only if it is still this shell's channel; one installed by somebody else since then
  // stays.
  if (channels.monitoring == monitoring_.get()) channels.monitoring = nullptr;
  channels.remoteConfigReady = {};
  channels.logEventsToMonitoring = {};
  channels.eventSendProbability = {};
  services::analytics::PlayerStat::remoteConfigSummary = {};
  // The earlier function held the scene manager's pointer. It is replaced by a fixed name, not
  // emptied, so a hang report can still name a scene.
  shell::AndroidANRInfo::Instance().activeSceneName = [] { return std::string(kStageScene); };
}

void GameShell::ActivateStage() {
  GameApp::Options appOptions;
  appOptions.dataFolder = options_.dataFolder;
  appOptions.analytics = options_.analytics;
  // The stage scene's loading step has already read the stores and registered the art, so the game
  // must not do it again.
  appOptions.storesLoaded = true;
  appOptions.speech = options_.speech;
  // If there is no felt, the option stays null and the game builds its own.
  if (felt_) appOptions.felt = felt_->GetComponent<platform::Image>();
  felt_ = nullptr;  // the game's now
  game_ = std::make_unique<GameApp>(world_, appOptions);
  // Possible only after the game exists, since the window stack is made in its constructor.
  WireSettingsWindow(game_->PopUps().services);
  platform::Log::Info(kTag, "main scene entered");
  // Called last, so the listener receives a game that is built, wired and reachable through game_.
  if (options_.onStageEntered) options_.onStageEntered(*game_);
}

}  // namespace game
