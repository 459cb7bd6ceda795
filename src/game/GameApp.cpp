/*
 * Assembles a playable game scene inside a world and takes it apart again. The constructor
 * installs the analytics hooks, loads the stores and art unless that was done ahead, builds the
 * nodes, and then connects them. Building and connecting are separate passes because table, HUD,
 * window stack and controller refer to each other, so they must exist before the links are filled
 * in. Nodes at the root are noted as they are built, and the destructor removes them in the
 * opposite order, after the review services and before the helper objects held by the class.
 */
#include "game/GameApp.h"

#include "control/GameFlowDispatcher.h"
#include "control/StatsSettings.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/TableUndo.h"
#include "control/stage/StageManager.h"
#include "services/orientation/DeviceOrientationHandler.h"
#include "ui/hud/HideBottomPanelAnim.h"
#include "table/SmartOrientationStage.h"
#include "game/ReviewServices.h"
#include "game/StageWindows.h"
#include "game/TableSession.h"
#include "game/UserActivityReporter.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/scene/Image.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/analytics/AnalyticsChannels.h"
#include "services/analytics/PlayerStat.h"
#include "services/localization/LocalizationManager.h"
#include "shell/AndroidANRInfo.h"
#include "shell/FrameRateController.h"
#include "shell/TrustedClock.h"
#include "shell/VekoGameManager.h"
#include "storage/AfterLoadingSteps.h"
#include "storage/ArtChoice.h"
#include "storage/ExperimentValues.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/art/GameArt.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableSaveData.h"
#include "table/TableScene.h"
#include "ui/ActivityMark.h"
#include "ui/PopUpManager.h"
#include "ui/ResultButtonData.h"
#include "ui/hud/HUDController.h"
#include "ui/speech/SpokenFeedback.h"

namespace game {
namespace {

constexpr const char* kTag = "Game";

// The frame-rate governor of the whole game: idle rate allowed, power saving may switch itself
// on, never forced.
platform::Node& AddGovernor(platform::Node& root) {
  // The three flags are set on the new component straight away; the hooks below call static
  // functions of the controller, so they hold no pointer to this node.
  auto* governor = root.CreateChild("FrameRateController")->AddComponent<shell::FrameRateController>();
  governor->allowSleepMode = true;
  governor->allowAutoSave = true;
  governor->forcePowerSave = false;
  ui::ActivityMark::Install([] { shell::FrameRateController::TrackedAction(0.0f); });
  services::analytics::PlayerStat::frameRateSource = &shell::FrameRateController::CurrentFrameRate;
  // Passes the name of each sent event on to the hang reporter, which has no other link to the
  // analytics here.
  services::analytics::PlayerStat::onEventSent = [](const std::string& name) {
    shell::AndroidANRInfo::Instance().NewPlayerStatEvent(name);
  };
  // The node is returned so that BuildScene can register it for destruction like the others.
  return governor->GetNode();
}

// What the analytics fan-out reads from the game's own store: the highest level.
void ConnectAnalyticsValues() {
  // The store is read at each call, not once here, so the value follows the player's progress; 0
  // is the default when nothing is stored under the key.
  services::analytics::AnalyticsChannels::Installed().highestLevel = [] {
    return storage::PlayerPrefAPI::Store().GetInt(storage::PrefKeys::HS, 0);
  };
}

}  // namespace

// The order matters: the analytics hooks and the controller's static data folder are set first,
// then the stores are loaded, then nodes are built that read them. Wire comes after BuildScene
// because it dereferences the pointers BuildScene fills.
GameApp::GameApp(platform::World& world, Options options) : world_(world), options_(std::move(options)) {
  services::analytics::PlayerStat::InstallSender(options_.analytics);
  ConnectAnalyticsValues();
  control::StageManager::persistentDataPath = options_.dataFolder;
  // When a scene load has already run these two steps, repeating them is skipped; a game started
  // on its own runs them here, progress before art.
  if (!options_.storesLoaded) {
    LoadProgress();
    RegisterArt(world_);
  }
  BuildScene();
  Wire();
  // Entering the main scene: the steps that waited for loading run now.
  storage::AfterLoadingSteps::RunAll();
}

GameApp::~GameApp() {
  // The orientation hooks hold a plain pointer to the table view, so they are cleared while that
  // view still exists.
  DetachOrientation();
  // The scene goes before the objects its behaviours call into, newest first: the controller
  // first, the stores and the services last.
  reviews_.reset();
  // Walks the list backwards: the controller's node was noted last and goes first, then the
  // activity reporter, and so on down to the frame-rate node, which was noted first.
  for (auto it = built_.rbegin(); it != built_.rend(); ++it) {
    // A node may already have been destroyed by someone else. Its watch has then expired and the
    // stored pointer is dangling, so the watch is tested before the pointer is used.
    if (!it->second.expired()) it->first->Destroy();
  }
  // These hooks are static or belong to a shared object and would outlive the game, so each one
  // set by the constructor or by AddGovernor is emptied here.
  ui::ActivityMark::Install({});
  services::analytics::PlayerStat::InstallSender(nullptr);
  services::analytics::PlayerStat::frameRateSource = {};
  services::analytics::PlayerStat::onEventSent = {};
  services::analytics::AnalyticsChannels::Installed().highestLevel = {};
}

// The watch is taken together with the pointer, while the node is surely alive; the destructor
// relies on that pair.
void GameApp::Own(platform::Node& built) { built_.emplace_back(&built, built.Watcher()); }

void GameApp::ShowNotice(const std::string& head, const std::string& text) {
  platform::Log::Info(kTag, "telling the player: " + head);
  // Copied to a local so that the button's callback captures the window stack itself and not this
  // object.
  ui::PopUpManager* popUps = popUps_;
  popUps_->ShowDialog(head, text, {ui::ResultButtonData("OK", 0, [popUps] { popUps->Close(); })});
}

void GameApp::LoadProgress() {
  storage::GameSettings& settings = storage::GameSettings::instance();
  // The settings are fetched first because the progress is set up with their device identifier.
  storage::GameProgress(settings.deviceUniqueIdentifier).InitAll();
  storage::PlayerPrefAPI::Get();
}

void GameApp::RegisterArt(platform::World& world) {
  storage::art::RegisterGameArt(world.Sprites(), storage::ImageSettings::instance());
}

platform::Image& GameApp::BuildFelt(platform::World& world) {
  platform::Image& felt = table::TableScene::BuildFelt(world.Root());
  // First among its siblings means drawn behind them, even if the root already has other children.
  felt.GetNode().SetAsFirstSibling();
  // The choice and its picture come from the stores and the registered art, so LoadProgress and
  // RegisterArt must have run before this.
  felt.SetSprite(storage::ArtChoice::ChosenPicture(storage::ArtKind::Background));
  return felt;
}

platform::Node& GameApp::AddLocalization(platform::World& world, platform::IPrefStore& prefs) {
  services::localization::LocalizationManager::Dependencies deps;
  // The preferences and the resources are handed over by address, so both must outlive the
  // manager's node.
  deps.prefs = &prefs;
  deps.resources = &world.GetResources();
  deps.languageKey = storage::PrefKeys::CurrentLanguage;
  deps.deviceLanguage = [] { return platform::Device::SystemLanguage(); };
  deps.devanagariFont = "NotoSansDevanagari";
  return world.Root().CreateChild("LocalizationManager")->AddComponent<services::localization::LocalizationManager>(std::move(deps))->GetNode();
}

void GameApp::BuildScene() {
  platform::Node& root = world_.Root();
  Own(AddGovernor(root));
  // An existing manager, such as the one made for the loading screen, is used as it is and not
  // noted with Own. It therefore survives this game, while one made here goes down with it.
  if (services::localization::LocalizationManager::instance() == nullptr) {
    Own(AddLocalization(world_, storage::PlayerPrefAPI::Store()));
  }
  stats_ = root.CreateChild("StatsSettings")->AddComponent<control::StatsSettings>();
  Own(stats_->GetNode());
  // Loaded now rather than on its first frame: the controller reads it while the first deal is set up.
  stats_->Load();
  listRunner_ = root.CreateChild("CommandListUpdater")->AddComponent<control::CommandListUpdater>();
  Own(listRunner_->GetNode());
  // Back to front: the felt, the HUD's bars and slot frames, the piles and cards. The HUD's
  // overlay and the window stack lift themselves to the front on the HUD's first frame.
  platform::Image& felt = options_.felt ? *options_.felt : BuildFelt(world_);
  // A felt built ahead is noted just like one built here: from now on this game destroys it, and
  // whoever passed it in must let go of it.
  Own(felt.GetNode());
  hud_ = &ui::HUDController::Ensure(world_);
  Own(hud_->GetNode());
  view_ = &table::TableScene::Build(root, &felt);
  Own(view_->GetNode());
  // The save data and the orientation component sit on the view's own node, so they go when it
  // goes and need no Own of their own.
  saveData_ = view_->GetNode().AddComponent<table::TableSaveData>();
  view_->smartOrientation = view_->GetNode().AddComponent<table::SmartOrientationStage>(*view_);
  // Possible only now, as the hooks capture view_, which was set a few lines above.
  AttachOrientation();
  popUps_ = &ui::PopUpManager::Ensure(world_);
  Own(popUps_->GetNode());
  spoken_ = root.CreateChild("SpokenFeedback")->AddComponent<ui::SpokenFeedback>(options_.speech,
                                                                                 storage::GameSettings::instance());
  Own(spoken_->GetNode());
}

void GameApp::AttachOrientation() {
  using services::orientation::DeviceOrientationHandler;
  DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // Without a handler, or with one that serves a different world, the table keeps its spacing
  // without these hooks.
  if (handler == nullptr || handler->GetWorld() != &world_) return;
  table::SolitaireStageViewHelperClass* view = view_;
  handler->GetHooks().resetDistance = [view] { view->ResetDistance(); };
  handler->GetHooks().setDistanceBetweenCard = [view](float wait) { view->SetDistanceBetweenCard(wait); };
}

void GameApp::DetachOrientation() {
  using services::orientation::DeviceOrientationHandler;
  DeviceOrientationHandler* handler = DeviceOrientationHandler::current();
  // The same test as in AttachOrientation, so a handler that belongs to another world keeps its
  // hooks.
  if (handler == nullptr || handler->GetWorld() != &world_) return;
  handler->GetHooks().resetDistance = {};
  handler->GetHooks().setDistanceBetweenCard = {};
}

void GameApp::Wire() {
  storage::GameSettings& settings = storage::GameSettings::instance();
  // These helpers hold references to components of the scene. As members they are freed after the
  // destructor's body has asked for the nodes to be destroyed.
  viewer_ = std::make_unique<table::StageView>(*view_, view_->deckContainer);
  session_ = std::make_unique<TableSession>(*view_, *saveData_);
  // Undo keeps a plain pointer to the session. That holds because session_ is declared before
  // undo_ and members are destroyed in reverse order, so undo goes first.
  undo_ = std::make_unique<control::TableUndo>(*view_, [session = session_.get()] { session->RemoveDataCard(); });
  stageWindows_ = std::make_unique<StageWindows>(*popUps_);
  flow_ = std::make_unique<control::GameFlowDispatcher>(settings, *popUps_);
  // The clock and the settings are passed as functions to be asked when needed, while the last
  // argument tells whether this start counts as a launch seen by a player.
  reviews_ = std::make_unique<ReviewServices>(
      world_, *popUps_, storage::PlayerPrefAPI::Store(), [] { return shell::TrustedClock::Shared().GetUtcNow(); },
      ReviewServices::CurrentSettings, options_.seenByPlayer);

  auto* activity = world_.Root().CreateChild("UserActivity")->AddComponent<UserActivityReporter>(*view_);
  Own(activity->GetNode());
  view_->userActivity = activity;

  control::StageLinks links;
  links.viewer = viewer_.get();
  links.piles = view_;
  links.table = session_.get();
  links.undo = undo_.get();
  links.hud = hud_;
  links.hudHint = hud_;
  links.windows = stageWindows_.get();
  links.listRunner = listRunner_;
  links.activity = activity;
  links.narration = spoken_;
  links.flow = flow_.get();
  // The review services go first when the game is torn down, before the nodes that call them.
  links.reviewGate = platform::WhileAlive(*reviews_, [reviews = reviews_.get()] { return reviews->CheckGate(); });
  // Through the application object when it runs, as its review request is its own.
  links.showRatePopup = platform::WhileAlive(*reviews_, [reviews = reviews_.get()] {
    // The manager is looked up at the moment of the call. A game started without the shell has
    // none, and the request goes straight to the review services.
    if (shell::VekoGameManager* manager = shell::VekoGameManager::Instance()) manager->ShowRatePopup(nullptr);
    else reviews->ShowRatePopup();
  });
  links.cardDance = [view = view_](std::function<void()> handOver) { view->ShowDance(std::move(handOver)); };
  // The links are moved into the controller here, so a new link has to be filled in above this
  // line to reach it.
  stage_ = world_.Root().CreateChild("StageManager")->AddComponent<control::StageManager>(std::move(links));
  Own(stage_->GetNode());

  // The other half of the circle: the controller was built with the view in its links, so the view
  // can learn of the controller only afterwards. One object fills both the table's and the HUD's
  // manager role.
  view_->manager = stage_;
  view_->managerHUD = stage_;
  view_->hud = hud_;
  // Either panel may be missing and is then passed over; a panel that exists makes the table
  // refresh its view settings when it starts to open.
  for (ui::HideBottomPanelAnim* panel : {hud_->bottomPanel, hud_->bottomPanelLandscape}) {
    if (panel) panel->onOpening = platform::WhileAlive(*view_, [view = view_] { view->UpdateViewSettings(); });
  }
  view_->saveData = saveData_;
  // View and save data point at each other, so both directions are set once the two exist.
  saveData_->view = view_;
  saveData_->replay = stage_;
  saveData_->persistentDataPath = options_.dataFolder;
  // The HUD takes its controller as three separate parameters, and the one stage object serves for
  // each.
  hud_->SetController(stage_, stage_, stage_);
  hud_->SetTableLook(view_);
  hud_->spoken = spoken_;
  popUps_->services.windowShown = platform::WhileAlive(*spoken_, [spoken = spoken_](platform::Node& window) {
    spoken->WindowOpened(window, window.Name());
  });
  // The HUD and the window stack were built before the table and the controller, and go after them.
  popUps_->services.tableSave = saveData_;
  // The window stack gets plain pointers for its windows to use, which is why they are filled in
  // only after the table, the controller and the flow dispatcher have been made.
  popUps_->services.tableLook = view_;
  popUps_->services.stage = stage_;
  popUps_->services.flow = flow_.get();
  popUps_->services.hud = hud_;
  popUps_->services.reviewApp = platform::WhileAlive(*reviews_, [reviews = reviews_.get()] { reviews->OnReviewApp(); });
  // A replay plays on the table: the windows over it (the statistics) go first.
  popUps_->services.replayGame = platform::WhileAlive(*stage_, [stage = stage_, popUps = popUps_](const control::GameRecord& game) {
    // The count is taken once, before the first close: with two windows open, Close runs for 2 and
    // for 1 and then stops, whatever closing does to the list meanwhile.
    for (std::size_t open = popUps->OpenWindows().size(); open > 0; --open) popUps->Close();
    stage->ReplayGame(control::ReplayScript::Of(game));
  });
  // The dispatcher was built before the controller, which needed it in its links, so its pointer
  // back is set last.
  flow_->stageManager = stage_;
}

}  // namespace game
