#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/ControlFixture.h"
#include "control/ManagerLogic.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/TableUndo.h"
#include "control/solve/TablePosition.h"
#include "control/stage/IStageHUD.h"
#include "control/stage/IStageWindows.h"
#include "control/stage/StageManager.h"
#include "engine/IHUDHint.h"
#include "engine/Solitaire.h"
#include "game/TableSession.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "services/analytics/PlayerStat.h"
#include "solver/Solver.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/Sound.h"
#include "support/TempFolder.h"
#include "table/CardHasChild.h"
#include "table/CardItem.h"
#include "table/DailyChallengeSave.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"
#include "table/TableSaveData.h"
#include "table/TableScene.h"

namespace control {
namespace {

// Card ids of deal 617 (suit 0 diamonds .. 3 spades, id = suit * 13 + rank).
constexpr int kSevenClubs = 33;
// By the formula above a jack of clubs is 2 * 13 + 11 = 37. Column numbers in these notes count
// from 0, like the indices of tableuStacks.
constexpr int kJackClubs = 37;     // top of column 4
constexpr int kQueenHearts = 25;   // top of column 7, on the two of spades
constexpr int kTwoSpades = 41;
constexpr int kKingSpades = 52;    // top of column 1
constexpr int kJackHearts = 24;    // top of column 6, on the two of clubs
constexpr int kTwoClubs = 28;

// Keeps the two things the tests read back, the completion button's visibility and the last
// trigger, and swallows the rest. CoversTable answers false, so the HUD never reports the table as
// covered.
class RecordingHud : public IStageHUD {
 public:
  void VisibleButtonsAction(bool) override {}
  void VisibleButtonComplete(bool visible) override { completeShown = visible; }
  // The action is kept rather than run, which lets a test fire it at a moment of its own choosing,
  // such as after the controller has gone.
  void setTrigger(bool, std::function<void()> action) override { trigger = std::move(action); }
  void HideTriggers() override {}
  void SetBarsVisibility(bool, bool, bool) override {}
  void RefreshLayout() override {}
  void SetMove(int) override {}
  void SetTime(int) override {}
  void SetScore(int) override {}
  void ResetStatusBars() override {}
  void VisibleLayout(bool) override {}
  void ShowWinnability(Winnability, bool) override {}
  void PulseUndo() override {}
  void ShowDeal(const DealOnTable&) override {}
  void ShowGameMode(GameMode) override {}
  void ShowSolutionControls(bool) override {}
  void ShowReplayControls(bool) override {}
  void ShowMessage(StageMessage) override {}
  void ShowLosingMove(const LosingMove&) override {}
  void ShowMessage(StageMessage, const std::string&) override {}
  bool CoversTable() const override { return false; }
  bool completeShown = false;
  std::function<void()> trigger;
};

// Each result or dialog replaces the buttons of the one before, so Press only reaches what was
// shown last. The buttons are copies, and their callbacks therefore outlive the call that showed
// them.
class RecordingWindows : public IStageWindows {
 public:
  void ShowWin(std::function<void()> closed) override { winClosed = std::move(closed); }
  void ShowResult(const DealOnTable&, const std::vector<StageResultLine>&, const StageDealBests&, bool,
                  const std::vector<StageButton>& shown) override {
    buttons = shown;
  }
  void ShowDialog(StageQuestion, const std::vector<StageButton>& shown) override { buttons = shown; }
  void AskAboutLosingMove(const LosingMove&, const std::vector<StageButton>& shown) override { buttons = shown; }
  void ShowManual() override {}
  void ShowStats() override {}
  void CloseTopWindow() override {}

  // Presses the button of the last dialog with this caption.
  void Press(StageCaption caption) const {
    // The first matching caption is pressed and ends the search. If there is none the failure is
    // recorded without stopping the test, since ADD_FAILURE is not fatal.
    for (const StageButton& button : buttons) {
      if (button.caption == caption) return button.callback();
    }
    ADD_FAILURE() << "no button " << static_cast<int>(caption);
  }
  std::vector<StageButton> buttons;
  std::function<void()> winClosed;
};

class QuietHint : public SolitaireEngine::IHUDHint {
 public:
  void ShowHint(int, int) override {}
};

// The controller on the real table view in a headless world, wired as the game wires it, with
// the HUD and the windows recorded. Deal 617 is on the table, numbered.
class StageManagerTest : public ControlFixture {
 protected:
  // Builds all that the controller works through, but not the controller itself: that takes the
  // finished links, so it has to wait for SetUp. The singletons are reset and the static data path
  // pointed at the temporary folder first, so that no state of an earlier test or real save file
  // is picked up.
  StageManagerTest() {
    storage::ImageSettings::ResetInstance();
    storage::Sound::ResetInstance();
    StageManager::persistentDataPath = folder.Path();
    services::analytics::PlayerStat::onEventSent = [this](const std::string& name) { events.push_back(name); };
    world.SetScreenSize(720, 1280);
    platform::Node& root = world.Root();
    listRunner = root.CreateChild("CommandListUpdater")->AddComponent<CommandListUpdater>();
    view = &table::TableScene::Build(root);
    save = view->GetNode().AddComponent<table::TableSaveData>();
    viewer = std::make_unique<table::StageView>(*view, view->deckContainer);
    session = std::make_unique<game::TableSession>(*view, *save);
    // The session is looked up through the fixture when a move is undone, so the saved record is
    // dropped together with the move on the table.
    undo = std::make_unique<TableUndo>(*view, [this] { session->RemoveDataCard(); });
    links.viewer = viewer.get();
    links.piles = view;
    links.table = session.get();
    links.undo = undo.get();
    links.hud = &hud;
    links.hudHint = &hint;
    links.windows = &windows;
    links.listRunner = listRunner;
  }

  // The event hook and the data path are static and outlast the fixture. The hook captures this,
  // so it must be emptied before the events vector goes away.
  ~StageManagerTest() override {
    services::analytics::PlayerStat::onEventSent = {};
    StageManager::persistentDataPath = ".";
  }

  void SetUp() override {
    // The links must be complete here, as the controller's constructor throws on a missing one.
    // The view and the save data then get pointers back to the controller, which DestroyStage has
    // to clear again.
    stage = world.Root().CreateChild("StageManager")->AddComponent<StageManager>(links);
    view->manager = stage;
    view->managerHUD = stage;
    view->hud = &hud;
    view->saveData = save;
    save->view = view;
    save->replay = stage;
    save->persistentDataPath = folder.Path();
    world.Advance(0.1);
    Deal(true, 617);
  }

  // As the play menu's routes deal: a numbered deal is named first.
  void Deal(bool numbered, int seed) {
    Settings().isNumberedGame = numbered;
    if (numbered) storage::PlayerPrefAPI::SaveGameSeed(seed);
    stage->OnNewGame(numbered, seed);
    // Four seconds of world time let the deal finish. The events are cleared afterwards, so a test
    // sees only what was sent since its own first step.
    world.Advance(4.0);
    events.clear();
  }

  table::CardItem* Card(int id) const { return view->getCardById(id); }
  // Expects the card to be on the table and lying on something; Layout is the variant that copes
  // with a card that has no parent.
  int ParentOf(int id) const { return Card(id)->parentCard()->Id(); }
  std::size_t Played() const { return stage->executor.executedCommands.size(); }
  bool Sent(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }

  // The jack of clubs onto the queen of hearts: a move the rules take, leaving a two-card run.
  void MoveJackOntoQueen() {
    // The arguments are the card, what it lies on now, and the candidates it was dropped over. The
    // ASSERT below leaves only this helper, not the test that called it.
    stage->OnDropCard(kJackClubs, kSevenClubs, {kQueenHearts});
    world.Advance(1.0);
    ASSERT_EQ(ParentOf(kJackClubs), kQueenHearts);
  }

  // Plays the solver's line of deal 617, each move once the last one has landed;
  // returns the move after which the HUD offered automatic completion (0: never).
  std::size_t PlayTheWin() {
    const auto line = solver::Solver().SolveDeal(617);
    EXPECT_EQ(line.outcome, solver::Outcome::Solved);
    std::size_t offeredAfter = 0;
    for (std::size_t i = 0; i < line.moves.size(); ++i) {
      // A drop of the very card the line moves, as the player's drag would make it.
      auto now = TablePosition::Read(*view);
      // The position is read afresh from the table for each move, so the solver's move is turned
      // into card ids as the cards lie now. Any difference between the table and the solver's line
      // shows up at the move where it starts.
      const auto step = now ? now->Play(line.moves[i]) : std::nullopt;
      EXPECT_TRUE(step) << "move " << i + 1 << " " << line.moves[i].ToString();
      // The later moves build on this one, so going on would only pile up failures that follow
      // from the first.
      if (!step) break;
      const std::size_t before = Played();
      stage->OnDropCard(step->idFrom, ParentOf(step->idFrom), {step->idTo});
      // Each move of the line must add exactly one command, even where it carries a run of several
      // cards.
      EXPECT_EQ(Played(), before + 1) << "move " << i + 1 << " " << line.moves[i].ToString();
      world.Advance(0.7);
      // Only the first offer is kept, counted from 1 so that 0 can stand for never: an offer seen
      // after line.moves[0] gives 1.
      if (hud.completeShown && offeredAfter == 0) offeredAfter = i + 1;
    }
    // Leaves time for what follows the last move, so that the win window's callback has been
    // recorded when a test asks for it.
    world.Advance(2.0);
    return offeredAfter;
  }

  // Where each card lies: the id of what it lies on, or -1.
  std::vector<int> Layout() const {
    std::vector<int> parents;
    // Ids run from 1 to 52, so card id is found at index id - 1. Two layouts compare equal only if
    // every card lies on the same thing in both.
    for (int id = 1; id <= 52; ++id) {
      const table::CardItem* card = Card(id);
      parents.push_back(card && card->parentCard() ? card->parentCard()->Id() : -1);
    }
    return parents;
  }

  // The controller goes as the game's teardown or a scene change takes it; the table stays.
  void DestroyStage() {
    // The pointers back to the controller are cleared before its node is destroyed; otherwise the
    // view and the save data would be left pointing at a dead object when the world advances
    // again.
    view->manager = nullptr;
    view->managerHUD = nullptr;
    save->replay = nullptr;
    stage->GetNode().Destroy();
    stage = nullptr;
  }

  platform::testing::TempFolder folder;
  platform::World world;
  // The raw pointers refer to components on nodes of the world and own nothing. The viewer,
  // session and undo are built on the view, so they are declared after the world and destroyed
  // before it.
  CommandListUpdater* listRunner = nullptr;
  table::SolitaireStageViewHelperClass* view = nullptr;
  table::TableSaveData* save = nullptr;
  std::unique_ptr<table::StageView> viewer;
  std::unique_ptr<game::TableSession> session;
  std::unique_ptr<TableUndo> undo;
  RecordingHud hud;
  RecordingWindows windows;
  QuietHint hint;
  StageLinks links;
  StageManager* stage = nullptr;
  std::vector<std::string> events;
};

TEST_F(StageManagerTest, RestartMarksTheGameRestartedAndDiscardsItsSavedMoves) {
  MoveJackOntoQueen();
  // Shows that the move was really saved; without this the empty check after the restart would
  // prove nothing.
  ASSERT_FALSE(storage::PlayerPrefAPI::LoadDataResume().empty());

  stage->OnRestartGame();
  world.Advance(4.0);

  EXPECT_EQ(storage::PlayerPrefAPI::GetGameRestarted(), 1);
  EXPECT_TRUE(storage::PlayerPrefAPI::LoadDataResume().empty());
  EXPECT_TRUE(Sent("View"));
  EXPECT_EQ(ParentOf(kJackClubs), kSevenClubs) << "the deal is laid out again";
}

TEST_F(StageManagerTest, RestartOfADailyGameRemovesItsEntryFromTheDailyFile) {
  Settings().isCalendarGame = true;
  Settings().calendarGameYear = 2026;
  Settings().calendarGameMonth = 3;
  Settings().calendarGameDay = 14;
  // An unnumbered deal stores no game seed of its own here, so the seed the controller picked for
  // the day is read back from the preferences.
  Deal(false, 0);
  const int seed = storage::PlayerPrefAPI::GetDailyChallengeDeckSeed();
  // The cards of this deal are not known in advance, so the test taps whatever lies on top of the
  // first column.
  const table::CardItem* top = view->tableuStacks[0]->getChildestCard();
  stage->OnClickCard(top->Id(), top->parentCard()->Id());
  world.Advance(1.0);
  const table::DailyChallengeSave daily(StageManager::DailyChallengeSavePath());
  // The entry must exist before the restart for its removal to mean anything. The same object is
  // asked again afterwards and has to answer from the file as it then stands.
  ASSERT_FALSE(daily.Entry(seed).empty());

  stage->OnRestartGame();
  world.Advance(4.0);

  EXPECT_TRUE(daily.Entry(seed).empty());
  EXPECT_EQ(storage::PlayerPrefAPI::GetGameRestarted(), 1);
}

// One way of leaving a game, and whether it should lengthen the losing streak.
struct WayOut {
  const char* name;
  bool dailyGame;
  std::function<void(StageManager&, RecordingWindows&)> take;
  bool countsALoss;
};

class StageWayOutTest : public StageManagerTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(StageWayOutTest, LeavingTheGameCountsALossOnlyWhereTheGameIsGivenUp) {
  MoveJackOntoQueen();
  // Set only after the deal, so deal 617 with its known cards stays on the table while the way out
  // sees a daily or an ordinary game.
  Settings().isCalendarGame = GetParam().dailyGame;
  const int slot = stage->managerLogic->GetSolitaireType();
  const int before = stats.currentLosingStreak[slot];

  GetParam().take(*stage, windows);

  // The streak is compared with its value before leaving, so a way out that counts no loss must
  // leave it unchanged, neither raised nor reset.
  EXPECT_EQ(stats.currentLosingStreak[slot], before + (GetParam().countsALoss ? 1 : 0));
}

// The same back button appears twice: it counts a loss in a daily game and none in an ordinary
// one. Leaving the solution only opens a dialog, so those cases go on to press one of its buttons,
// and there the choice decides.
INSTANTIATE_TEST_SUITE_P(
    Stage, StageWayOutTest,
    ::testing::Values(
        WayOut{"NoUsefulHints", false, [](StageManager& s, RecordingWindows&) { s.OnNoUsefulHintsPressed(); }, true},
        WayOut{"BackToTheCalendar", true, [](StageManager& s, RecordingWindows&) { s.OnBackToMenuPressed(); }, true},
        WayOut{"BackToTheMenu", false, [](StageManager& s, RecordingWindows&) { s.OnBackToMenuPressed(); }, false},
        WayOut{"SolutionExitNewGame", false,
               [](StageManager& s, RecordingWindows& w) {
                 s.OnExitSolution();
                 w.Press(StageCaption::NewGame);
               },
               true},
        WayOut{"SolutionExitRestart", false,
               [](StageManager& s, RecordingWindows& w) {
                 s.OnExitSolution();
                 w.Press(StageCaption::Restart);
               },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageManagerTest, ATapMovesTheCardOnlyWithTapToMoveOn) {
  // The setting is tried off first: that pass leaves the jack on the two of clubs, where the
  // second pass needs it. The other way round, the jack would already have moved.
  for (const bool tapToMove : {false, true}) {
    SCOPED_TRACE(tapToMove ? "tap to move on" : "tap to move off");
    Settings().isAutoTapMoveSet = tapToMove;
    const std::size_t played = Played();
    stage->OnClickCard(kJackHearts, kTwoClubs);
    world.Advance(1.0);
    EXPECT_EQ(Played(), played + (tapToMove ? 1 : 0));
    EXPECT_EQ(ParentOf(kJackHearts) != kTwoClubs, tapToMove);
  }
}

TEST_F(StageManagerTest, ARunUnderTheMarkerIsRefusedWhereTheSameRunMovesElsewhere) {
  MoveJackOntoQueen();
  // The refused pass comes first because it leaves the run in place for the second. The marker is
  // then the only difference between the passes, so the refusal can't come from the move itself
  // being against the rules.
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked ? "marked" : "not marked");
    table::CardHasChild* marker =
        marked ? view->tableuStacks[7]->GetNode().AddComponent<table::CardHasChild>() : nullptr;
    const std::size_t played = Played();
    stage->OnDropCard(kQueenHearts, kTwoSpades, {kKingSpades});
    world.Advance(1.0);
    EXPECT_EQ(Played(), played + (marked ? 0 : 1));
    EXPECT_EQ(ParentOf(kQueenHearts), marked ? kTwoSpades : kKingSpades);
    if (marker) view->tableuStacks[7]->GetNode().RemoveComponent(marker);
  }
}

// The counts a player has before the win, and whether that win should bring both milestone events.
struct WinCase {
  const char* name;
  int gamesBefore;
  int numberedDealsWonBefore;
  bool milestones;
};

class StageWinTest : public StageManagerTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(StageWinTest, AWinSendsTheTenGamesAndWishlistEventsAtTheirCounts) {
  stats.gamesPlayed[0] = GetParam().gamesBefore;
  // Deals 1 to 9 at most are marked as won, never 617, so the win played here adds a new deal to
  // the count: 9 before makes 10.
  for (int deal = 1; deal <= GetParam().numberedDealsWonBefore; ++deal) stats.numberedDealsWon[deal] = 1;
  ASSERT_FALSE(hud.completeShown);

  const std::size_t offeredAfter = PlayTheWin();

  ASSERT_TRUE(stage->managerLogic->isGameWin);
  EXPECT_TRUE(Sent("Level Complete"));
  // Comparing with the flag checks both directions: the events are sent at the tenth and held back
  // at the ninth.
  EXPECT_EQ(Sent("Tutorial Complete"), GetParam().milestones);
  EXPECT_EQ(Sent("Add to Wishlist"), GetParam().milestones);
  // The columns fell into sequence some moves before the end, and the HUD offered to finish.
  EXPECT_GT(offeredAfter, 0u);
}

INSTANTIATE_TEST_SUITE_P(Stage, StageWinTest,
                         ::testing::Values(WinCase{"TenthGameAndTenthNumberedWin", 9, 9, true},
                                           WinCase{"NinthGameAndNinthNumberedWin", 8, 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageManagerTest, TheControllerIsNotBuiltWithoutTheLinksItWorksThrough) {
  const std::vector<std::pair<const char*, std::function<void(StageLinks&)>>> missing{
      {"viewer", [](StageLinks& l) { l.viewer = nullptr; }},   {"piles", [](StageLinks& l) { l.piles = nullptr; }},
      {"table", [](StageLinks& l) { l.table = nullptr; }},     {"undo", [](StageLinks& l) { l.undo = nullptr; }},
      {"hud", [](StageLinks& l) { l.hud = nullptr; }},         {"hudHint", [](StageLinks& l) { l.hudHint = nullptr; }},
      {"windows", [](StageLinks& l) { l.windows = nullptr; }}, {"listRunner", [](StageLinks& l) { l.listRunner = nullptr; }},
  };
  for (const auto& [name, drop] : missing) {
    // Each case starts from a fresh copy of the full links, so exactly one is missing and the
    // exception's text must name that one.
    StageLinks partial = links;
    drop(partial);
    try {
      StageManager unbuilt(partial);
      ADD_FAILURE() << "built without " << name;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

// Something the controller hands to the objects around it (the list runner, the HUD, the window
// stack), and how that object calls it back after the controller is gone.
struct HandedOut {
  const char* name;
  bool afterAWin;
  std::function<void(StageManager&, RecordingWindows&)> handOut;
  std::function<void(RecordingHud&, RecordingWindows&)> callBack;
};

// Hands something out, destroys the controller, then calls it back; a callback that still used the
// controller would touch freed memory or move cards.
class StageHandOutTest : public StageManagerTest, public ::testing::WithParamInterface<HandedOut> {};

TEST_P(StageHandOutTest, WhatTheControllerHandedOutDoesNothingOnceItIsGone) {
  if (GetParam().afterAWin) {
    PlayTheWin();
    ASSERT_TRUE(windows.winClosed) << "the win window was not shown";
  }
  GetParam().handOut(*stage, windows);
  // Taken after the hand-out, so whatever that step did itself is not blamed on the callback.
  const std::vector<int> before = Layout();
  events.clear();

  DestroyStage();
  GetParam().callBack(hud, windows);
  // Work that was queued rather than run at once, such as the list runner's, gets its chance here.
  world.Advance(5.0);

  EXPECT_EQ(Layout(), before) << "a callback of the controller moved the cards after it was gone";
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(events.empty()) << events.front();
}

// An empty callBack means the world's own advance does the calling, and an empty handOut means
// playing the win has already left the callback with the windows. For the result buttons, the win
// window is closed while the controller still lives, which is what shows them.
INSTANTIATE_TEST_SUITE_P(
    Stage, StageHandOutTest,
    ::testing::Values(
        // The list runner plays the hints on and then runs the list's completion.
        HandedOut{"HintListCompletion", false, [](StageManager& s, RecordingWindows&) { s.OnHintsPressed(); },
                  [](RecordingHud&, RecordingWindows&) {}},
        HandedOut{"HintTrigger", false, [](StageManager& s, RecordingWindows&) { s.OnHintsPressed(); },
                  [](RecordingHud& h, RecordingWindows&) {
                    ASSERT_TRUE(h.trigger);
                    h.trigger();
                  }},
        HandedOut{"SolutionExitDialog", false, [](StageManager& s, RecordingWindows&) { s.OnExitSolution(); },
                  [](RecordingHud&, RecordingWindows& w) {
                    // Both buttons are pressed, since each carries its own callback and either
                    // could reach for the controller.
                    w.Press(StageCaption::Restart);
                    w.Press(StageCaption::NewGame);
                  }},
        HandedOut{"WinWindowClosed", true, [](StageManager&, RecordingWindows&) {},
                  [](RecordingHud&, RecordingWindows& w) { w.winClosed(); }},
        HandedOut{"ResultButtons", true, [](StageManager&, RecordingWindows& w) { w.winClosed(); },
                  [](RecordingHud&, RecordingWindows& w) {
                    w.Press(StageCaption::ReplayDeal);
                    w.Press(StageCaption::NewGame);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace control
