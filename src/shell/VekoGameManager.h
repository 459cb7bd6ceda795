#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "shell/IStartupPing.h"
#include "shell/LoadingTips.h"
#include "shell/LoadingStageMachine.h"
#include "shell/RemoteConfigFetch.h"
#include "shell/RemoteConfigState.h"
#include "shell/RemoteConfigStatus.h"
#include "shell/TrustedClock.h"

namespace platform {
class INativeDialog;
class IPrefStore;
class Node;
class SceneLoad;
class SceneManager;
}  // namespace platform

namespace shell {

class IRemoteConfigService;
class LoadingScreen;

// The persistent application object of start-up: it runs the loading stages (services, ping,
// remote configuration, trusted time, connection and version checks, the main scene's load and
// entry), keeps the remote values and experiments, and offers the trusted "now". It lives on the
// "__app" node, which survives every scene change. The stage machine runs on the frame after a
// change; stages that end at once are run in the same frame, so a quick start isn't stretched
// by a frame per stage.
class VekoGameManager : public platform::Singleton<VekoGameManager> {
 public:
  static constexpr const char* kTypeName = "VekoGameManager";

  // What the manager works through; the game's wiring provides them.
  struct Services {
    platform::SceneManager* scenes = nullptr;
    IRemoteConfigService* remoteConfig = nullptr;
    TrustedClock* clock = nullptr;  // nullptr: the shared clock
    platform::IPrefStore* prefs = nullptr;
    platform::INativeDialog* dialog = nullptr;  // nullptr: dialogs are only logged
    std::function<bool(const std::string&)> openUrl;
    std::unique_ptr<IStartupPing> ping;  // nullptr: no address to ping
  };

  // Where the game above the shell plugs in.
  struct Hooks {
    // The TimeServer stage's trusted-time fetch; it must end by calling OnTimeSynchronized.
    // Without one the device clock is taken.
    std::function<void(VekoGameManager&)> synchronizeTime;
    std::vector<std::function<void()>> onStarted;  // the object's start
    std::vector<std::function<void()>> onResumed;  // back from the background
    std::function<void()> notificationSetUp;       // 0.5 s after the attribution start
    std::function<void(int)> applyScreenSleep;     // -1 never sleep, -2 the system's setting
    std::function<void(platform::Node*)> showRatePopup;
  };

  static inline const std::vector<std::string> kTips = LoadingTips::English();

  explicit VekoGameManager(Services services);
  ~VekoGameManager() override;

  // Instance() (the running object, or nullptr) comes with Singleton.

  // The trusted current UTC time (the shared clock's).
  static TrustedClock::TimePoint GetUtcNow();
  static std::int64_t GetUtcNowTicks();

  // ---- scene fields ----
  bool allowOfflineMode = true;
  int acceptablePing = 1000;
  int remoteConfigTimeoutMs = 1250;
  // The trusted-time stage ends at the latest this long after the loading screen's first frame;
  // the device clock stands in from then on, and the time services' answer, when it comes,
  // corrects the clock behind the game.
  int trustedTimeDeadlineMs = 2000;
  std::string CurrentVersion = FREECELL_VERSION;
  std::string nextLevelName = "Stage";
  std::vector<std::string> tips = kTips;
  int SetAdvanceDays = 0;
  int difficultyGroup = 1;
  std::string applicationId;
  std::string appleStoreId;
  std::string installerName;  // empty on the desktop
  std::string updateGameLink;  // a configured link wins over the computed one
  std::string updateHelpLink;
  Hooks hooks;
  LoadingScreen* loadingScreen = nullptr;

  // ---- state ----
  bool IsOfflineMode = false;
  bool NeedToUpdateGame = false;
  bool adsEnabled = true;
  RemoteConfigStatus remoteConfigInitialized = RemoteConfigStatus::NotInit;
  RemoteConfigState remote;
  std::vector<std::function<void()>> onJobsFinished;

  // ---- stages ----
  LoadingStage GetLoadingStage() const { return stages_.Current(); }
  // Refused (logged) for a stage already left.
  void SetLoadingStage(LoadingStage stage) { stages_.Set(stage); }
  void RecheckStage() { stages_.RequestUpdate(); }
  const LoadingStageMachine& Stages() const { return stages_; }

  // A job that must finish before the main scene is shown.
  void WaitFor(std::function<bool()> isDone);

  // ---- time ----
  TrustedClock& Clock() const { return *clock_; }
  // The end of a trusted-time fetch: `now` is the trusted time of this moment, or nothing when
  // every source failed. Moves the TimeServer stage on.
  void OnTimeSynchronized(std::optional<TrustedClock::TimePoint> now);
  bool FetchingNewGameStartTime() const { return fetchingTime_; }

  // ---- remote values ----
  int GetExperimentValue(const std::string& name, int defaultValue) const;
  const std::map<std::string, float>& EventSendProbability() const { return remote.EventSendProbability; }
  RemoteConfigDefaults SetUpRemoteConfigDefaultValues();

  // ---- links and dialogs ----
  // The configured rating link is remote.values.gameRatingLink: set at start, replaced by the
  // remote key "gameLink"; it wins over the computed one.
  std::string GetGameRatingLink() const;
  std::string GetUpdateGameLink() const;
  static int ConnectionErrorCode(RemoteConfigStatus remote, TimeUpdateStatus time);
  void ShowRatePopup(platform::Node* parent);

  // ---- helpers for the rest of the game ----
  // The preference floats "SfxVolume" and "MusicVolume", 1 until set.
  float SfxVolume() const;
  void SetSfxVolume(float volume);
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  platform::RoutineId RunCoroutine(platform::Routine routine) { return StartRoutine(std::move(routine)); }
  // Runs the action after one frame.
  void RunActionIn1Tick(std::function<void()> action);

  // The loading bar's share (stage / 13) once the main scene's load has begun; empty before.
  std::optional<float> LoadingProgress() const;
  void SendANRPreloadStateEvent(const std::string& text);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  double NowMs() const;
  void LoadingStageUpdate();
  void RunStage(LoadingStage stage);
  void PingCheck();
  void RemoteConfigStage();
  void TimeServerStage();
  void ConnectionCheckStage();
  void VersionCheckStage();
  void LoadMainSceneStage();
  void AttributionInit();
  void EnterMainSceneStage();
  void AdManagerInitStage();
  void InitGame();
  bool CheckForConnectionIssues();
  void SayOffline() const;
  void DisplayWifiErrorMessage(int code);
  void ShowUpdateDialog();
  void QuitGame();
  void CheckToLoadNextLevel();
  void InitLevels();
  void StartRemoteConfigFetch();
  void CheckSanity();
  void ResynchronizeTime();
  void Absent(const std::string& service) const;

  Services services_;
  TrustedClock* clock_;
  LoadingStageMachine stages_;
  std::optional<LoadingStage> loggedStage_;
  std::unique_ptr<RemoteConfigFetch> fetch_;
  std::shared_ptr<platform::SceneLoad> sceneLoad_;
  std::vector<std::function<bool()>> pendingJobs_;
  double pingStartMs_ = 0.0;
  double startedMs_ = 0.0;  // the loading screen's first frame
  // Never set when the ping already put the game offline: the stage then times out at once.
  std::optional<double> remoteConfigStartMs_;
  bool remoteConfigStarted_ = false;
  bool isReadyToLoadNextLevel_ = false;
  bool levelsInitialized_ = false;
  bool askedToUpdate_ = false;
  bool connectionPopupShowing_ = false;
  bool verifiedRemoteconfig_ = false;
  bool fetchingTime_ = false;
  bool adsStarted_ = false;
};

}  // namespace shell
