/*
 * Takes the application from its first scene to the main one through a chain of loading stages,
 * advanced from Update. Stages either name their successor with SetLoadingStage or ask to be run
 * again with RecheckStage, so waiting never blocks a frame. The configuration fetch and the time
 * query run beside the chain and report back through callbacks, which may come after their stage
 * was left and therefore check the current stage first. Their two statuses and IsOfflineMode
 * decide at the connection check whether the start goes on, goes on offline or waits.
 */
#include "shell/VekoGameManager.h"

#include <cstdio>

#include "platform/DDOL.h"
#include "platform/Log.h"
#include "platform/scene/Lifetime.h"
#include "platform/NativeDialog.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/TextFormat.h"
#include "platform/world/Routine.h"
#include "platform/world/SceneManager.h"
#include "platform/world/World.h"
#include "shell/AndroidANRInfo.h"
#include "shell/IRemoteConfigService.h"
#include "shell/LoadingScreen.h"
#include "shell/RemoteKeys.h"
#include "shell/StoreLinks.h"
#include "shell/VersionCheck.h"
#include "services/localization/LocalizationManager.h"

namespace shell {
namespace {

constexpr const char* kTag = "VekoGameManager";
// The first stage runs only while this scene is active; it also stands in for the active scene
// when there is no scene manager.
constexpr const char* kPreloadScene = "_preload";

// A system dialog in the player's language when the language has every one of its tags, else in
// English; the values fill the message's placeholders either way.
platform::DialogText LocalizedDialog(const services::localization::DialogTexts& tags, platform::DialogText plain,
                                     const std::vector<std::string>& values) {
  using services::localization::LocalizationManager;
  const LocalizationManager* manager = LocalizationManager::instance();
  // The tagged texts are taken all together or not at all, so a dialog never mixes two languages.
  if (const auto found = manager ? manager->FindDialogTexts(tags) : std::nullopt) {
    const auto& code = manager->currentLanaguage ? manager->currentLanaguage->languageCode : std::string();
    // front() needs at least one button text; both callers pass exactly one button tag.
    plain = {manager->CorrectForLanguage(found->title, code), manager->CorrectForLanguage(found->message, code),
             manager->CorrectForLanguage(found->buttons.front(), code)};
  }
  // Done after the language is chosen, so translations carry the same placeholders: "Error Code:
  // {0}" with "101" becomes "Error Code: 101".
  plain.message = platform::FormatPlaceholders(plain.message, values);
  return plain;
}
// Stages that end at once run in the same frame, up to this many.
constexpr int kStagesPerFrame = 16;
// How far the device clock may move against the trusted one before a resume fetches the time
// again; a move of exactly 120 s is still let pass.
constexpr double kResyncGapSeconds = 120.0;

// The action is taken by value so that the coroutine keeps it across the wait.
platform::Routine AfterOneFrame(std::function<void()> action) {
  co_await platform::NextFrame();
  action();
}

}  // namespace

// The clock is chosen from the member services_, since the parameter has been moved from by then;
// services_ must therefore be declared before clock_. The manager only points to the clock and
// doesn't own it.
VekoGameManager::VekoGameManager(Services services)
    : services_(std::move(services)), clock_(services_.clock ? services_.clock : &TrustedClock::Shared()) {}

VekoGameManager::~VekoGameManager() = default;

// The static readings use the shared clock even when an instance was given another one in its
// services.
TrustedClock::TimePoint VekoGameManager::GetUtcNow() { return TrustedClock::Shared().GetUtcNow(); }
std::int64_t VekoGameManager::GetUtcNowTicks() { return TrustedClock::Shared().GetUtcNowTicks(); }

double VekoGameManager::NowMs() const { return GetTime().realtimeSinceStartup * 1000.0; }

void VekoGameManager::Absent(const std::string& service) const {
  platform::Log::Info(kTag, service + ": not on this desktop build; going on without it");
}

void VekoGameManager::SendANRPreloadStateEvent(const std::string& text) {
  platform::Log::Debug(kTag, "state: " + text);
  AndroidANRInfo::Instance().NewStateEvent(text);
}

// ---- lifecycle ----

void VekoGameManager::Awake() {
  // A second object must leave before the lines below, which would start the ping again and set
  // the advance days on a clock already in use.
  if (!EnforceSingle()) {
    platform::Log::Warning(kTag, "a second application object switches itself off");
    return;
  }
  // Without the marker the object would go with the first scene change, and the stages with it.
  if (GetNode().GetComponent<platform::DDOL>() == nullptr)
    platform::Log::Error(kTag, "The application object " + GetNode().Name() + " has no DDOL!");
  AndroidANRInfo::Instance().StartAppStartUp();
  if (services_.ping) services_.ping->Start();
  // Zero point for the ping limit; PingCheck measures from here for as long as no answer is in.
  pingStartMs_ = NowMs();
  SendANRPreloadStateEvent("wake");
  clock_->SetAdvanceDays(SetAdvanceDays);
  if (loadingScreen) {
    // The index relies on Range leaving out its upper bound. An empty list shows an empty tip
    // without drawing a number.
    loadingScreen->ShowTip(tips.empty() ? "" : tips[static_cast<std::size_t>(platform::Random::Shared().Range(
                                                     0, static_cast<int>(tips.size())))]);
    loadingScreen->ShowVersion("v" + CurrentVersion);
  }
}

void VekoGameManager::Start() {
  // Zero point of trustedTimeDeadlineMs, so time spent in the stages before the time server counts
  // against that deadline.
  startedMs_ = NowMs();
  SendANRPreloadStateEvent("start");
  remoteConfigInitialized = RemoteConfigStatus::Pending;
  Absent("game-services sign-in");
  for (const auto& hook : hooks.onStarted) hook();
}

void VekoGameManager::Update() {
  // Polled ahead of the stages, so that a result that arrives now is seen by them in this same
  // frame.
  if (fetch_ && fetch_->Running()) fetch_->Poll();
  for (int i = 0; i < kStagesPerFrame && stages_.UpdateRequested(); ++i) {
    const LoadingStage before = stages_.Current();
    LoadingStageUpdate();
    // A waiting stage has just asked to be run again; without this break it would use up all 16
    // passes in one frame instead of running once per frame.
    if (stages_.Current() == before) break;
  }
  if (loadingScreen) loadingScreen->SetProgress(LoadingProgress());
  CheckSanity();
}

void VekoGameManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // Only a clock that was synchronised has a gap worth comparing, and a query already under way
  // will bring a fresh time anyway.
  if (clock_->Status() == TimeUpdateStatus::Success && clock_->GapMoved(kResyncGapSeconds) && !fetchingTime_) {
    platform::Log::Info(kTag, "the device clock moved while away; synchronising the time again");
    ResynchronizeTime();
  }
  for (const auto& hook : hooks.onResumed) hook();
}

void VekoGameManager::OnDestroy() {
  platform::Log::Info(kTag, "Destroying VekoGameManager");
  Singleton::OnDestroy();
}

void VekoGameManager::CheckSanity() {
  if (verifiedRemoteconfig_ || remoteConfigInitialized != RemoteConfigStatus::Success) return;
  // Set before the comparison, so the check runs once per object although Update calls it every
  // frame.
  verifiedRemoteconfig_ = true;
  if (remote.values.SanityCheck != 99) {
    platform::Log::Error(kTag, "Remote config values are incorrect: RemoteConfigSanityCheck read " +
                                   std::to_string(remote.values.SanityCheck) +
                                   " instead of 99. A derived class did not extend the defaults table or the "
                                   "base reading of the values.");
  }
}

std::optional<float> VekoGameManager::LoadingProgress() const {
  // There is no figure to show until CheckToLoadNextLevel has begun a scene load.
  if (!sceneLoad_) return std::nullopt;
  return stages_.Progress();
}

// The jobs are asked from EnterMainSceneStage, from the first one again on each pass, so a
// function must be cheap and go on returning true once it is done. A job added after that stage
// has passed holds nothing up.
void VekoGameManager::WaitFor(std::function<bool()> isDone) {
  platform::Log::Info(kTag, "Added waiting job");
  pendingJobs_.push_back(std::move(isDone));
}

// ---- the stage machine ----

void VekoGameManager::LoadingStageUpdate() {
  const std::string scene = services_.scenes ? services_.scenes->ActiveScene() : kPreloadScene;
  // The request is left untaken here, so the first stage still runs once the preload scene is
  // active.
  if (scene != kPreloadScene && stages_.Current() == LoadingStage::GameManagerInit) return;
  // Taken before the stage runs, because the stage itself may ask for another pass and that
  // request has to survive.
  stages_.TakeUpdateRequest();
  // A stage that waits runs every frame: it is named once, when it is entered.
  if (loggedStage_ != stages_.Current()) platform::Log::Info(kTag, "Current stage: " + LoadingStageName(stages_.Current()));
  loggedStage_ = stages_.Current();
  RunStage(stages_.Current());
}

// Update goes on only while a pass is requested, so a stage that neither sets a successor nor asks
// for a recheck stops the chain. That is how AdManagerInit ends it. AssetBundleInit and AuthCheck
// have no work here and pass straight on.
void VekoGameManager::RunStage(LoadingStage stage) {
  switch (stage) {
    case LoadingStage::GameManagerInit:
      Absent("social platform SDK");
      InitGame();
      SetLoadingStage(LoadingStage::ServiceDeps);
      break;
    case LoadingStage::ServiceDeps:
      // The desktop's configuration service has no dependencies to resolve.
      SetLoadingStage(LoadingStage::PingCheck);
      break;
    case LoadingStage::PingCheck: PingCheck(); break;
    case LoadingStage::RemoteConfig: RemoteConfigStage(); break;
    case LoadingStage::TimeServer: TimeServerStage(); break;
    case LoadingStage::ConnectionCheck: ConnectionCheckStage(); break;
    case LoadingStage::VersionCheck: VersionCheckStage(); break;
    case LoadingStage::AssetBundleInit: SetLoadingStage(LoadingStage::LoadMainScene); break;
    case LoadingStage::LoadMainScene: LoadMainSceneStage(); break;
    case LoadingStage::AttributionInit: AttributionInit(); break;
    case LoadingStage::AuthCheck: SetLoadingStage(LoadingStage::EnterMainScene); break;
    case LoadingStage::EnterMainScene: EnterMainSceneStage(); break;
    case LoadingStage::AdManagerInit: AdManagerInitStage(); break;
  }
}

void VekoGameManager::InitGame() {
  // AlwaysAllowAds wins over showNoAds, which is a text and turns ads off only when it is exactly
  // "true".
  adsEnabled = remote.values.showNoAds != "true" || remote.values.AlwaysAllowAds;
}

// Leaves for the configuration stage in every case but one: no result yet and still within the
// limit. With acceptablePing at 300, an answer of 80 ms goes on normally, one of 450 ms goes on as
// a slow network, and a failure reported after 20 ms goes on normally too, because only the time
// is judged.
void VekoGameManager::PingCheck() {
  if (!services_.ping) {
    platform::Log::Info(kTag, "no address to ping; the configuration fetch tells whether the network is there");
    // Starts the configuration's time limit, which RemoteConfigStage measures from here.
    remoteConfigStartMs_ = NowMs();
    SetLoadingStage(LoadingStage::RemoteConfig);
    return;
  }
  const double elapsed = NowMs() - pingStartMs_;
  const std::optional<IStartupPing::Result> ping = services_.ping->Poll();
  const double time = ping && ping->answered ? ping->milliseconds : elapsed;
  if (ping && !ping->answered) platform::Log::Debug(kTag, "the start-up ping found no answer");
  if (time > acceptablePing) {
    char text[128];
    std::snprintf(text, sizeof text, "Starting in offline mode because a network latency of > %dms is detected.",
                  acceptablePing);
    platform::Log::Debug(kTag, text);
    // Stays false when offline play isn't allowed. remoteConfigStartMs_ is left unset on this
    // path, so RemoteConfigStage starts the fetch on its first pass and gives up waiting on its
    // second.
    IsOfflineMode = allowOfflineMode;
    SetLoadingStage(LoadingStage::RemoteConfig);
  } else if (!ping) {
    RecheckStage();
  } else {
    remoteConfigStartMs_ = NowMs();
    SetLoadingStage(LoadingStage::RemoteConfig);
  }
}

// The first pass starts the fetch, later ones only watch the limit. With a start at 1000 ms and a
// limit of 3000 ms, the first pass after 4000 ms moves on. The fetch isn't stopped by that: Update
// keeps polling it, and its values may still arrive later.
void VekoGameManager::RemoteConfigStage() {
  if (!remoteConfigStarted_) {
    remoteConfigStarted_ = true;
    StartRemoteConfigFetch();
  } else if (!remoteConfigStartMs_ || NowMs() - *remoteConfigStartMs_ > remoteConfigTimeoutMs) {
    platform::Log::Debug(kTag, "Starting in offline mode because remote config is taking too long to start!");
    IsOfflineMode = allowOfflineMode;
    SetLoadingStage(LoadingStage::TimeServer);
    return;
  }
  // The fetch may have left the stage during its very first poll; only a stage that is still
  // waiting needs another pass.
  if (stages_.Current() == LoadingStage::RemoteConfig) RecheckStage();
}

void VekoGameManager::StartRemoteConfigFetch() {
  if (!services_.remoteConfig) {
    platform::Log::Error(kTag, "no remote configuration service");
    // A final status rather than Pending: AdManagerInitStage waits until the configuration has
    // either succeeded or failed.
    remoteConfigInitialized = RemoteConfigStatus::Failed;
    SetLoadingStage(LoadingStage::TimeServer);
    return;
  }
  RemoteConfigFetch::Hooks fetchHooks;
  fetchHooks.setStatus = [this](RemoteConfigStatus status) { remoteConfigInitialized = status; };
  // IsOfflineMode is read when the values are copied, not when the fetch starts, so a switch to
  // offline in between counts.
  fetchHooks.copyValues = [this] {
    remote.CheckAndSetConfigVariables(*services_.remoteConfig, IsOfflineMode, services_.prefs);
  };
  // A result that comes after the time limit must not pull a chain that is already further on back
  // to the time stage.
  fetchHooks.leaveStage = [this] {
    if (stages_.Current() == LoadingStage::RemoteConfig) SetLoadingStage(LoadingStage::TimeServer);
  };
  fetchHooks.stateEntry = [this](const std::string& text) { SendANRPreloadStateEvent(text); };
  fetch_ = std::make_unique<RemoteConfigFetch>(*services_.remoteConfig, SetUpRemoteConfigDefaultValues(),
                                               std::move(fetchHooks));
  // Polled at once, so the fetch gets its first step in this frame instead of waiting for the next
  // Update.
  fetch_->Poll();
}

RemoteConfigDefaults VekoGameManager::SetUpRemoteConfigDefaultValues() {
  // Without a configured rating link, "gameLink" defaults to the computed one.
  if (remote.values.gameRatingLink.empty()) remote.values.gameRatingLink = GetGameRatingLink();
  SendANRPreloadStateEvent("remote defaults set");
  return RemoteKeys::Defaults(remote.values);
}

void VekoGameManager::TimeServerStage() {
  // fetchingTime_ stays set until an answer comes, so later passes skip the start and only watch
  // the deadline.
  if (!fetchingTime_) {
    SendANRPreloadStateEvent("time check begin");
    ResynchronizeTime();
    // The answer can come within the call itself, as it does without a synchronizeTime hook, and
    // then the chain has already moved on.
    if (stages_.Current() != LoadingStage::TimeServer) return;
  }
  // A network that drops the time services' packets makes every query wait out its own limit:
  // the stage as a whole keeps to one deadline.
  if (NowMs() - startedMs_ < trustedTimeDeadlineMs) {
    RecheckStage();
    return;
  }
  // The connection check says once that the start is offline.
  platform::Log::Debug(kTag, "no trusted time yet: the device clock stands in until the time services answer");
  // The query is not cancelled: if it still answers, OnTimeSynchronized sets the clock and turns
  // the status to Success.
  clock_->SetStatus(TimeUpdateStatus::Failed);
  SetLoadingStage(LoadingStage::ConnectionCheck);
  SendANRPreloadStateEvent("time check end");
}

void VekoGameManager::ResynchronizeTime() {
  // Without time sources the device clock is taken as trusted.
  if (hooks.synchronizeTime) {
    // Set before the call, because a hook that answers at once clears it through
    // OnTimeSynchronized. The hook has to report failure there as well, or the flag stays set and
    // a resume no longer starts a query.
    fetchingTime_ = true;
    hooks.synchronizeTime(*this);
  } else {
    OnTimeSynchronized(clock_->DeviceUtcNow());
  }
}

// An empty `now` means that the query failed. This also runs for queries begun on a resume or from
// the error dialog, when the chain stands at another stage.
void VekoGameManager::OnTimeSynchronized(std::optional<TrustedClock::TimePoint> now) {
  fetchingTime_ = false;
  if (now) clock_->SynchronizeTo(*now);
  else if (stages_.Current() == LoadingStage::TimeServer) clock_->SetStatus(TimeUpdateStatus::Failed);
  if (stages_.Current() == LoadingStage::TimeServer) SetLoadingStage(LoadingStage::ConnectionCheck);
  SendANRPreloadStateEvent("time check end");
}

// Packs both statuses into one number. A failed configuration with a failed time gives 101, a
// pending one with a failed time 11, a failed one with a pending time 1100, and both pending 1010.
// A configuration that is NotInit adds nothing, like a successful one.
int VekoGameManager::ConnectionErrorCode(RemoteConfigStatus remote, TimeUpdateStatus time) {
  int code = remote == RemoteConfigStatus::Failed ? 100 : remote == RemoteConfigStatus::Pending ? 10 : 0;
  if (time == TimeUpdateStatus::Failed) code |= 1;
  else if (time == TimeUpdateStatus::Pending) code += 1000;
  return code;
}

bool VekoGameManager::CheckForConnectionIssues() {
  // Offline mode counts as an issue even when both statuses are Success, since a slow ping or a
  // late configuration also sets it.
  if (!IsOfflineMode && remoteConfigInitialized == RemoteConfigStatus::Success &&
      clock_->Status() == TimeUpdateStatus::Success) {
    return false;
  }
  if (!allowOfflineMode) {
    const int code = ConnectionErrorCode(remoteConfigInitialized, clock_->Status());
    platform::Log::Info(kTag, "connection issue, code " + std::to_string(code));
    DisplayWifiErrorMessage(code);
  }
  return true;
}

// Without offline play the chain stays here, checking every frame, until a retry from the error
// dialog has brought both the configuration and the time.
void VekoGameManager::ConnectionCheckStage() {
  if (CheckForConnectionIssues()) {
    if (!allowOfflineMode) {
      IsOfflineMode = false;
      RecheckStage();
      return;
    }
    IsOfflineMode = true;
    SayOffline();
  }
  SetLoadingStage(LoadingStage::VersionCheck);
}

// Offline is a normal start: one line in the log file says it, with what stands in; the sources'
// own lines (at debug level) say why.
void VekoGameManager::SayOffline() const {
  const bool noConfiguration = remoteConfigInitialized != RemoteConfigStatus::Success;
  const bool noTime = clock_->Status() != TimeUpdateStatus::Success;
  std::string text = "starting offline: ";
  if (noConfiguration && noTime) {
    text += "no remote configuration and no trusted time; the cached values, the defaults and the device clock stand in";
  } else if (noConfiguration) {
    text += "no remote configuration; the cached values and the defaults stand in";
  } else if (noTime) {
    text += "no trusted time; the device clock stands in";
  } else {
    // Reached when both fetches did succeed and IsOfflineMode alone made the connection check
    // report an issue.
    text += "the network answers too slowly; the cached values and the defaults stand in";
  }
  platform::Log::Info(kTag, text);
}

void VekoGameManager::DisplayWifiErrorMessage(int code) {
  // The connection check calls this every frame; the flag keeps it to one dialog until its button
  // is pressed. Without a dialog service nothing clears the flag, so the error is logged once.
  if (connectionPopupShowing_) return;
  connectionPopupShowing_ = true;
  const std::vector<std::string> values{std::to_string(code)};
  const platform::DialogText text = LocalizedDialog({"txtConnectionError", "txtConnectionErrorCode", {"txtOK"}},
                                                    {"Connection Error", "Please try again! \nError Code: {0}", "OK"}, values);
  auto onButton = [this] {
    connectionPopupShowing_ = false;
    QuitGame();
  };
  if (services_.dialog) services_.dialog->Show(text, platform::WhileAlive(*this, onButton));
  else platform::Log::Error(kTag, text.title + ": " + text.message);
}

// Run by the error dialog's button. It puts both statuses back and tries again while the
// application keeps running and the chain waits at the connection check.
void VekoGameManager::QuitGame() {
  clock_->SetStatus(TimeUpdateStatus::Pending);
  remoteConfigInitialized = RemoteConfigStatus::NotInit;
  // Both attempts start again: the time after a second, the configuration at once.
  StartRoutine(platform::AfterSeconds(1.0, [this] { ResynchronizeTime(); }));
  // A running fetch is left to finish, because starting another would replace the object in
  // fetch_.
  if (services_.remoteConfig && (!fetch_ || !fetch_->Running())) StartRemoteConfigFetch();
}

void VekoGameManager::VersionCheckStage() {
  if (!IsOfflineMode) {
    NeedToUpdateGame = CheckIfNewVersionAvailable(CurrentVersion, remote.values.forceUpdateVersion);
    // The chain can't pass this point while the update is required: the button clears
    // askedToUpdate_, so the next pass shows the dialog again.
    if (NeedToUpdateGame) {
      ShowUpdateDialog();
      RecheckStage();
      return;
    }
  }
  SetLoadingStage(LoadingStage::LoadMainScene);
}

void VekoGameManager::ShowUpdateDialog() {
  if (askedToUpdate_) return;
  askedToUpdate_ = true;
  auto* world = GetWorld();
  // The scale is remembered before it is set to 0, so the button restores whatever was in force
  // and not simply 1.
  const double timeScale = world ? world->GetTime().timeScale : 1.0;
  if (world) world->GetTime().timeScale = 0.0;
  platform::DialogText text =
      LocalizedDialog({"txtUpdateRequired", "txtUpdateMessage", {"txtUpdate"}},
                      {"Update required", "A new version of the game is out. Please visit the store to update it.", "Update"}, {});
  // The address is not a text to translate.
  if (!updateHelpLink.empty()) text.message += "\n" + updateHelpLink;
  auto onButton = [this, timeScale] {
    // The world is looked up again, since it may no longer be there when the button is pressed.
    if (auto* w = GetWorld()) w->GetTime().timeScale = timeScale;
    askedToUpdate_ = false;
    const std::string link = GetUpdateGameLink();
    if (services_.openUrl && !link.empty()) services_.openUrl(link);
  };
  if (services_.dialog) services_.dialog->Show(text, platform::WhileAlive(*this, onButton));
  else platform::Log::Error(kTag, text.title + ": " + text.message);
}

void VekoGameManager::LoadMainSceneStage() {
  // JobSetup: the desktop has no jobs of its own to wait for.
  InitLevels();
  // CheckToLoadNextLevel does nothing unless this flag is set and InitLevels has run, so both have
  // to come before it.
  isReadyToLoadNextLevel_ = true;
  CheckToLoadNextLevel();
  SetLoadingStage(LoadingStage::AttributionInit);
}

void VekoGameManager::InitLevels() {
  if (levelsInitialized_) return;
  // Set ahead of the sleep time check, so an unsupported value only costs the setting and doesn't
  // hold back the scene load.
  levelsInitialized_ = true;
  const int sleep = remote.values.screenSleepTime;
  if (sleep != -1 && sleep != -2) {
    platform::Log::Warning(kTag, "screen sleep time " + std::to_string(sleep) + " is not applied (only -1 and -2 are)");
    return;
  }
  if (hooks.applyScreenSleep) hooks.applyScreenSleep(sleep);
}

void VekoGameManager::CheckToLoadNextLevel() {
  if (!isReadyToLoadNextLevel_ || NeedToUpdateGame || !levelsInitialized_) return;
  platform::Log::Info(kTag, std::string("loading the game! AdNetwork Start: ") + (adsEnabled ? "True" : "False"));
  if (services_.scenes) {
    sceneLoad_ = services_.scenes->LoadSceneAsync(nextLevelName);
    // Loads the scene without opening it; EnterMainSceneStage lifts this once the jobs are done.
    if (sceneLoad_) sceneLoad_->allowSceneActivation = false;
  }
  // Lowered so that a further call doesn't start a second load.
  isReadyToLoadNextLevel_ = false;
  AndroidANRInfo::Instance().EndAppStartUp();
  SendANRPreloadStateEvent("main scene load");
}

void VekoGameManager::AttributionInit() {
  // Offline, the next stage is set at once but the rest of the method still runs; the check at its
  // end then finds the stage already changed.
  if (IsOfflineMode) SetLoadingStage(LoadingStage::AuthCheck);
  SendANRPreloadStateEvent("attribution start begin");
  // No tracking permission to wait for on the desktop.
  platform::Log::Info(kTag, "attribution wait: 0 polls, response false");
  Absent("install attribution");
  SendANRPreloadStateEvent("attribution start end");
  SendANRPreloadStateEvent("analytics id fetch begin");
  SendANRPreloadStateEvent("analytics id fetch end");
  // Runs as a routine half a second later, so the stage doesn't wait for it.
  if (hooks.notificationSetUp) StartRoutine(platform::AfterSeconds(0.5, hooks.notificationSetUp));
  // LoadGame
  if (stages_.Current() == LoadingStage::AttributionInit) SetLoadingStage(LoadingStage::AuthCheck);
}

void VekoGameManager::EnterMainSceneStage() {
  // Also the outcome when there is no scene manager. No recheck is requested, so the chain stops
  // here and the error is logged once.
  if (!sceneLoad_) {
    platform::Log::Error(kTag,
                         "Somehow, we have attempted to enter the main scene while async - the variable representing "
                         "the scene load progress - is null. Problem most likely lies in CheckToLoadNextLevel.");
    return;
  }
  // Compared with 0.9 and not with 1, as activation is still held back at this point.
  if (sceneLoad_->Progress() < 0.9f) {
    RecheckStage();
    return;
  }
  for (const auto& isDone : pendingJobs_) {
    if (!isDone()) {
      RecheckStage();
      return;
    }
  }
  pendingJobs_.clear();
  // The list is moved out before the calls, so a callback that adds another doesn't change the
  // list being walked. The clear() gives the moved-from member a definite empty state.
  auto finished = std::move(onJobsFinished);
  onJobsFinished.clear();
  for (const auto& callback : finished) callback();
  // Comes after the callbacks, so their work is done before the main scene is allowed to open.
  sceneLoad_->allowSceneActivation = true;
  SetLoadingStage(LoadingStage::AdManagerInit);
}

void VekoGameManager::AdManagerInitStage() {
  // Pending and NotInit are both waited out, since a retry may have put the status back; a failure
  // is final enough to go on.
  if (remoteConfigInitialized != RemoteConfigStatus::Success && remoteConfigInitialized != RemoteConfigStatus::Failed) {
    RecheckStage();
    return;
  }
  if (adsStarted_) return;
  adsStarted_ = true;
  Absent("advertising");
}

// ---- values, links ----

int VekoGameManager::GetExperimentValue(const std::string& name, int defaultValue) const {
  // Offline mode is passed along as it stands at the time of the call, so the same name may be
  // answered differently before and after a switch.
  return remote.experiments.GetExperimentValue(name, defaultValue, IsOfflineMode, services_.prefs);
}

std::string VekoGameManager::GetGameRatingLink() const {
  const std::string computed = StoreLinks::LinkFor(StoreLinks::StoreName(installerName), applicationId, appleStoreId);
  return StoreLinks::Choose(computed, remote.values.gameRatingLink, "New GetGameRatingLink() got ");
}

// Built from the same computed store page as the rating link, but overridden by updateGameLink,
// which is this object's own setting and not a remote value.
std::string VekoGameManager::GetUpdateGameLink() const {
  const std::string computed = StoreLinks::LinkFor(StoreLinks::StoreName(installerName), applicationId, appleStoreId);
  return StoreLinks::Choose(computed, updateGameLink, "New GetUpdateGameLink() got ");
}

// Without a preference store both volumes read as full, and setting them has no effect.
float VekoGameManager::SfxVolume() const { return services_.prefs ? services_.prefs->GetFloat("SfxVolume", 1.0f) : 1.0f; }
void VekoGameManager::SetSfxVolume(float volume) {
  if (services_.prefs) services_.prefs->SetFloat("SfxVolume", volume);
}
float VekoGameManager::MusicVolume() const {
  return services_.prefs ? services_.prefs->GetFloat("MusicVolume", 1.0f) : 1.0f;
}
void VekoGameManager::SetMusicVolume(float volume) {
  if (services_.prefs) services_.prefs->SetFloat("MusicVolume", volume);
}

// Puts the action off to the next frame, for work that must not run inside the current call.
void VekoGameManager::RunActionIn1Tick(std::function<void()> action) { StartRoutine(AfterOneFrame(std::move(action))); }

void VekoGameManager::ShowRatePopup(platform::Node* parent) {
  if (hooks.showRatePopup) hooks.showRatePopup(parent);
  else Absent("in-app review");
}

}  // namespace shell
