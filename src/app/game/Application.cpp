#include "app/game/Application.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/game/AudioBridge.h"
#include "app/game/DesktopAnalytics.h"
#include "app/game/StartupTimer.h"
#include "app/game/TableRestLog.h"
#include "backends/sdl/SystemLeakScope.h"
#include "backends/sdl/WindowHost.h"
#include "backends/sdl/SdlNativeDialog.h"
#include "backends/speech/ScreenReaderStatus.h"
#include "backends/speech/SpeechDispatcher.h"
#include "control/stage/StageManager.h"
#include "game/GameApp.h"
#include "game/GameNotifications.h"
#include "game/GameShell.h"
#include "game/GameStartup.h"
#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "platform/UrlOpener.h"
#include "platform/WindowPlacement.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/world/Clock.h"
#include "platform/world/World.h"
#include "services/notifications/DesktopNotificationsPlatform.h"
#include "services/notifications/NotificationsManager.h"
#include "shell/PreemptANRs.h"
#include "shell/TimeServers.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"
#include "shell/WatchedNativeDialog.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "storage/SoundSettings.h"
#include "storage/audio/ClipLibrary.h"
#include "ui/BackScreen.h"
#include "ui/PopUpManager.h"

namespace app {
namespace {

constexpr const char* kTag = "App";
constexpr int kTargetFrameRate = 60;

// The phone flag wins over the stored setting. An empty result stands for Auto, where no fixed
// orientation is named; a stored value outside the enum falls through the switch and gives
// portrait.
std::optional<platform::Orientation> WorldOrientation(storage::OrientationType option, bool phone) {
  if (phone) return platform::Orientation::Portrait;
  switch (option) {
    case storage::OrientationType::Portrait: return platform::Orientation::Portrait;
    case storage::OrientationType::LandSpace: return platform::Orientation::Landscape;
    case storage::OrientationType::Auto: return std::nullopt;
  }
  return platform::Orientation::Portrait;
}

// Called inside SoundHookup's try block, so an exception from loading the sound settings ends
// there.
std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : storage::SoundSettings::instance().recipes) names.push_back(name);
  return names;
}

// The sound player's output for this run; detached again before the device closes.
class SoundHookup {
 public:
  // A standard exception in the body is logged and swallowed, so the game goes on without sound.
  // SetOutput comes last: if an earlier step throws, the sound player never receives a pointer to
  // the bridge.
  SoundHookup(backends::IAudio& device, float masterVolume)
      : bridge_(device, storage::ClipLibrary::Shared()) {
    try {
      storage::Sound& sound = storage::Sound::instance();
      bridge_.Preload(ClipNames());
      // The two volumes multiply: a master of 0.5 and a sound volume of 0.8 set the device to 0.4.
      bridge_.SetVolume(masterVolume * sound.volume);
      sound.SetOutput(&bridge_);
    } catch (const std::exception& e) {
      platform::Log::Error(kTag, std::string("no sound: ") + e.what());
    }
  }
  ~SoundHookup() {
    try {
      // Cleared only while the player still points at this bridge, so an output set by someone
      // else stays in place.
      if (storage::Sound::instance().Output() == &bridge_) storage::Sound::instance().SetOutput(nullptr);
    } catch (const std::exception&) {
      // The sound player never loaded, so nothing points at the bridge.
    }
  }
  SoundHookup(const SoundHookup&) = delete;
  SoundHookup& operator=(const SoundHookup&) = delete;

 private:
  AudioBridge bridge_;
};

// The order matters: the variable is set first, replacing an inherited value, then the folder is
// created, then the log is opened inside it. A log that can't be opened costs only a warning.
std::filesystem::path ResolveDataFolder(const Options& options) {
  // Everything that stores files finds the folder through this variable.
  if (options.dataDir) setenv("FREECELL_DATA_DIR", options.dataDir->c_str(), 1);
  const platform::DataFolder folder = platform::DataFolder::ForProcess(options.dataDir);
  folder.Ensure();
  if (!platform::Log::OpenFile(folder.File("freecell.log").string())) {
    platform::Log::Warning(kTag, "no log file in " + folder.Path().string());
  }
  return folder.Path();
}

// --config-url, else FREECELL_CONFIG_URL, else the product's endpoint (none: offline).
std::string ConfigUrl(const Options& options) {
  if (options.configUrl) return *options.configUrl;
  // A variable that is set but empty still counts, because getenv returns null only when the
  // variable is absent.
  if (const char* url = std::getenv("FREECELL_CONFIG_URL")) return url;
  return platform::product::kConfigEndpoint;
}

// What a failed start tells the player: in the message box, on stderr and in the log.
void TellStartFailure(const std::string& message, const std::string& why, platform::INativeDialog* dialog) {
  platform::Log::Error(kTag, why);
  std::cerr << "freecell: " << why << "\n";
  backends::SdlNativeDialog messageBox(nullptr);
  (dialog ? *dialog : messageBox).Show({"FreeCell", message, "OK"}, {});
}

int Play(const Options& options, game::GameStartup& startup, backends::WindowHost& host, StartupTimer& timer) {
  const std::filesystem::path dataFolder = startup.DataFolder();
  platform::Log::Info(kTag, "window: " + host.Describe());
  startup.LoadProgress();
  // A player whose screen reader runs hears the game from the start.
  storage::GameSettings& settings = storage::GameSettings::instance();
  if (!settings.isSpokenFeedbackSet && backends::ScreenReaderStatus::Enabled()) {
    settings.isSpokenFeedbackSet = true;
    storage::PlayerPrefAPI::Set();
  }
  // Outlives the world; connects to the desktop's speech service only once there is something to say.
  backends::SpeechDispatcher speech;
  // Outlives the world, whose driver calls it every frame.
  std::unique_ptr<services::notifications::NotificationsManager> notifications;

  platform::World world(std::make_unique<platform::RealClock>());
  world.GetTime().targetFrameRate = kTargetFrameRate;
  world.SetOrientation(WorldOrientation(storage::GameSettings::instance().orientationType, options.phone));
  // The clips are synthesized after the first frame is on the screen, not before it.
  std::optional<SoundHookup> sound;
  shell::PreemptANRs* hangs = world.Root().CreateChild("PreemptANRs")->AddComponent<shell::PreemptANRs>();
  DesktopAnalytics analytics(dataFolder);
  // SDL's message box holds the main thread while it is open: the watchdog knows why.
  backends::SdlNativeDialog messageBox(host.Window());
  shell::WatchedNativeDialog dialog(messageBox, *hangs->Watchdog());
  {
    game::GameShell::Options shellOptions;
    shellOptions.dataFolder = dataFolder;
    shellOptions.configUrl = ConfigUrl(options);
    shellOptions.prefs = &startup.Store();
    shellOptions.dialog = &dialog;
    shellOptions.timeServers = StandardModules::TimeServers::Product();
    shellOptions.analytics = &analytics.Log();
    shellOptions.speech = &speech;
    // The desktop's device orientation is the window's shape (the world's screen may be barred).
    shellOptions.deviceOrientation = [&host] {
      int w = 0;
      int h = 0;
      SDL_GetWindowSize(host.Window(), &w, &h);
      return w > h ? platform::DeviceOrientation::LandscapeLeft : platform::DeviceOrientation::Portrait;
    };
    shellOptions.openUrl = [](const std::string& link) {
      // The shipped privacy-policy page is the one file the game opens.
      const platform::UrlOpener::Result opened = platform::UrlOpener("xdg-open", platform::Resources::DefaultRoot()).Open(link);
      if (!opened) platform::Log::Error(kTag, "can't open " + link + ": " + opened.error);
      return opened.opened;
    };
    shellOptions.configureManager = [&world, &startup, &notifications, dataFolder](shell::VekoGameManager& app) {
      game::GameNotifications::Attach(app, world, {dataFolder, &startup.Store(), nullptr, {}}, notifications);
    };
    shellOptions.onStageEntered = [&world, &host, &startup, phone = options.phone](game::GameApp& game) {
      // The desktop window turns like a tablet; the phone rules keep it upright.
      game.PopUps().services.isTablet = [phone] { return !phone; };
      startup.SetNoticeSink(
          [&game](const game::GameStartup::Notice& notice) { game.ShowNotice(notice.head, notice.text); });
      // Under the controller, the first of the three it reads to go.
      game.Stage().GetNode().CreateChild("TableRestLog")->AddComponent<TableRestLog>(game.Stage(), game.View(), game.Hud());
      if (ui::BackScreen* back = ui::BackScreen::instance()) back->onQuit = [&host] { host.Quit(); };
    };
    game::GameShell shell(world, std::move(shellOptions));
    shell.Start();
    // The first frame of all, and the first that shows the dealt table.
    host.SetAfterPresent([&timer, &shell, &sound, &host, &startup] {
      timer.FirstFrameDrawn();
      if (!sound) sound.emplace(host.Audio(), startup.MasterVolume());
      if (shell.Game() && shell.Game()->Stage().DealInPlay()) timer.TableDrawn();
    });
    host.Run(world);
    host.SetAfterPresent({});
    platform::Log::Info(kTag, "quitting");
    startup.SetNoticeSink(nullptr);
  }
  platform::WindowPlacement::Save(startup.Store(), host.Placement());
  startup.Shutdown();
  return 0;
}

}  // namespace

// The caller must have set showNotification, as main checks before calling; it is dereferenced
// here without another test.
int Application::ShowStoredNotification(const Options& options) {
  using services::notifications::DesktopNotificationsPlatform;
  try {
    const std::filesystem::path dataFolder = ResolveDataFolder(options);
    return DesktopNotificationsPlatform::ShowStoredNotification(DesktopNotificationsPlatform::ForProcess(dataFolder),
                                                                *options.showNotification);
  } catch (const std::exception& e) {
    platform::Log::Error(kTag, e.what());
    std::cerr << "freecell: " << e.what() << "\n";
    return 1;
  }
}

int Application::Run(const Options& options, platform::INativeDialog* failureDialog) {
  StartupTimer timer;
  int status = 0;
  std::unique_ptr<backends::WindowHost> host;
  std::filesystem::path folder;
  try {
    folder = ResolveDataFolder(options);
    // The store first: it knows where the window was last.
    game::GameStartup startup({folder, options.deal, options.phone});
    backends::WindowConfig window;
    // Most desktop screens are landscape: the first window takes the display's shape, unless the
    // phone rules keep the game portrait.
    window.followDisplay = !options.phone;
    window.screenShare = 0.8f;
    window.placement = platform::WindowPlacement::Load(startup.Store());
    std::string error;
    host = backends::WindowHost::Open(window, error);
    if (!host) {
      std::cerr << "freecell: no display available (" << error << ")\n";
      return 1;
    }
    host->GetRenderer().SetClearColor(platform::Color::FromHex(0x123a24));
    status = Play(options, startup, *host, timer);
  } catch (const platform::DataFolderInUse& e) {
    // The first window is open: a second start from the menu would otherwise just not appear.
    TellStartFailure("FreeCell is already open on this data folder:\n" + folder.string() +
                         "\n\nOnly one game at a time can use it: go on in the open window.",
                     e.what(), failureDialog);
    status = 1;
  } catch (const std::exception& e) {
    TellStartFailure(std::string("FreeCell can't start:\n") + e.what(), e.what(), failureDialog);
    status = 1;
  }
  host.reset();
  backends::SystemLeakScope systemLibraries;
  SDL_Quit();
  return status;
}

}  // namespace app
