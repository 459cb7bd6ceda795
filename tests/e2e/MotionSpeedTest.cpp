#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "control/ManagerLogic.h"
#include "control/stage/StageManager.h"
#include "platform/Random.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/MotionSpeed.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableSaveData.h"
#include "ui/hud/HUDController.h"
#include "ui/windows/ResultButtonIniter.h"
#include "ui/windows/ResultWindowScreen.h"

namespace e2e {
namespace {

constexpr int kDeal = 1;
constexpr double kFrame = 1.0 / 60.0;

// What the player sees happen, noted frame by frame as it changes: the deal landing, a hint's
// card going out and back, each move, the windows opening and the card dance.
class EventLog {
 public:
  void Note(const std::string& event) { events.push_back(event); }
  std::vector<std::string> events;
};

struct Speed {
  const char* name;
  int option;  // the chip's place in the settings row, left to right
  storage::MotionSpeed speed;
};

class MotionSpeedTest : public GameFixture {
 protected:
  table::SolitaireStageViewHelperClass& View() const { return app->View(); }
  table::DanceManager& Dance() const { return *View().danceIniter->danceManager; }

  // The settings window's route: open it from the HUD, tap the speed's chip, close it.
  void ChooseInSettings(const Speed& s) {
    ASSERT_TRUE(driver->TapNode(driver->HudButton("Settings")));
    platform::Node* settings = Find("SettingsPref");
    ASSERT_NE(settings, nullptr);
    platform::Node* row = game::GameDriver::ShownDescendant(*settings, "MotionSpeed");
    ASSERT_NE(row, nullptr) << "the motion speed is on the first page";
    ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*row, "Option" + std::to_string(s.option))));
    ASSERT_TRUE(driver->TapNode(game::GameDriver::ShownDescendant(*settings, "Close")));
    ASSERT_FALSE(IsOpen("SettingsPref"));
    ASSERT_EQ(storage::ChosenMotionSpeed(), s.speed);
  }

  std::map<int, platform::Vec3> CardPlaces() const {
    std::map<int, platform::Vec3> places;
    for (const auto& [id, card] : View().cardsOnStage) {
      if (id > 0) places[id] = card->GetNode().WorldPosition();
    }
    return places;
  }

  // Frames of 1/60 s until done, each followed by a look at the table; the seconds it took, or
  // -1 past the limit.
  double Frames(const std::function<bool()>& done, double limit) {
    for (double t = 0.0; t < limit; t += kFrame) {
      Look();
      if (done()) return t;
      host->Advance(kFrame);
    }
    return -1.0;
  }

  // Notes what changed since the last look.
  void Look() {
    // The moves in the order they were made (their cards may land in another order: a card
    // that goes further lands later).
    const auto& moves = app->SaveData().dataCardResumes;
    for (std::size_t i = moves_; i < moves.size(); ++i) {
      log.Note("move " + std::to_string(moves[i].id) + ">" + std::to_string(moves[i].bestPlaceId));
    }
    moves_ = moves.size();
    // The cards that reached home (a solution's moves are not kept with the saved game).
    for (const table::CardItem* slot : View().foundationStacks) {
      for (const table::CardItem* card = slot->childCard(); card; card = card->childCard()) {
        if (home_.insert(card->Id()).second) log.Note("home " + std::to_string(card->Id()));
      }
    }
    const std::vector<std::string> windows = OpenWindows();
    const std::string front = windows.empty() ? "" : windows.back();
    if (front != front_ && !front.empty()) log.Note(front);
    front_ = front;
    if (Dance().isAnimate && !dancing_) log.Note("dance");
    dancing_ = Dance().isAnimate;
  }

  // A new game's log.
  void StartLog() {
    log = EventLog{};
    moves_ = app->SaveData().dataCardResumes.size();
    home_.clear();
    front_.clear();
    dancing_ = false;
  }

  EventLog log;

 private:
  std::size_t moves_ = 0;
  std::set<int> home_;
  std::string front_;
  bool dancing_ = false;
};

const Speed kSpeeds[] = {
    {"normal", 2, storage::MotionSpeed::Normal},
    {"fast", 1, storage::MotionSpeed::Fast},
    {"slow", 3, storage::MotionSpeed::Slow},
    {"off", 0, storage::MotionSpeed::Off},
};

// A whole game at each speed, chosen in the settings window: the deal, a hint, the moves,
// auto-complete, the win window, the dance and the result come in the same order at every
// speed, each taking its time by the speed; with motion off the cards are placed at once, the
// dance is skipped and the result window still answers.
TEST_F(MotionSpeedTest, EverySpeedKeepsTheOrderOfTheGameAndScalesItsTimes) {
  const auto solution = Solution(kDeal);
  std::map<std::string, std::vector<std::string>> logs;
  std::map<std::string, double> dealSeconds, hintSeconds, winWindowSeconds, danceWakeSeconds;
  for (const Speed& s : kSpeeds) {
    SCOPED_TRACE(s.name);
    store.DeleteAll();
    // The same random draws for every run: where a card may go to more than one place, the
    // rules draw which.
    platform::Random::Shared().Seed(20240611);
    Open(kDeal);
    ChooseInSettings(s);
    if (HasFatalFailure()) return;
    StartLog();

    // A paced deal of the same cards.
    Stage().OnRestartPressed();
    dealSeconds[s.name] = Frames([this] { return View().IsDealt(); }, 20.0);
    ASSERT_GE(dealSeconds[s.name], 0.0) << "the deal did not land";
    log.Note("dealt");
    ASSERT_TRUE(driver->Settle());

    // A hint: its card goes to the place it may take, and comes back.
    const std::map<int, platform::Vec3> atRest = CardPlaces();
    const auto away = [this, &atRest] {
      for (const auto& [id, place] : CardPlaces()) {
        if ((place - atRest.at(id)).Length() > 1.0f) return id;
      }
      return 0;
    };
    app->Hud().OnHintsPressed();
    int hinted = 0;
    ASSERT_GE(Frames([&] { return (hinted = away()) != 0; }, 5.0), 0.0) << "no card showed the hint";
    log.Note("hint out");
    hintSeconds[s.name] = Frames([&] { return away() == 0; }, 10.0);
    ASSERT_GE(hintSeconds[s.name], 0.0) << "the hint's card " << hinted << " did not come back";
    log.Note("hint back");
    ASSERT_TRUE(driver->Settle());

    // The moves up to the auto-complete offer, then auto-complete to the win.
    std::size_t played = 0;
    for (; played < solution.size() && !driver->AutoCompleteShown(); ++played) {
      ASSERT_TRUE(Play(solution[played])) << "move " << played + 1;
      Look();
    }
    ASSERT_TRUE(driver->AutoCompleteShown());
    log.Note("auto");
    app->Hud().OnPressAutoComplete();
    ASSERT_GE(Frames([this] { return IsOpen("WinPref"); }, 30.0), 0.0) << "no win window";
    winWindowSeconds[s.name] = Frames([this] { return !IsOpen("WinPref"); }, 20.0);
    if (s.speed != storage::MotionSpeed::Off) {
      ASSERT_GE(Frames([this] { return Dance().isAnimate; }, 5.0), 0.0) << "no dance";
      danceWakeSeconds[s.name] = Frames([this] { return Dance().isCircleAnimate; }, 20.0);
      // A tap anywhere cuts the dance short, at every speed.
      host->Tap({kWidth * 0.3f, kHeight * 0.6f});
    }
    ASSERT_GE(Frames([this] { return IsOpen("ResultPref"); }, 10.0), 0.0) << "no result window";
    EXPECT_FALSE(Dance().isAnimate && s.speed == storage::MotionSpeed::Off);
    EXPECT_EQ(CardsHome(), 52);
    logs[s.name] = log.events;

    // The result window answers: its New Game deals the next game.
    platform::Node* result = Find("ResultPref");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(driver->TapNode(&result->GetComponent<ui::ResultWindowScreen>()->buttons[0]->GetNode())) << "New Game";
    EXPECT_FALSE(IsOpen("ResultPref"));
    EXPECT_TRUE(View().IsDealt());
    EXPECT_EQ(CardsHome(), 0);
    Close();
  }

  const auto joined = [](const std::vector<std::string>& events) {
    std::string text;
    for (const std::string& e : events) text += e + ", ";
    return text;
  };
  std::vector<std::string> withoutDance = logs["normal"];
  std::erase(withoutDance, "dance");
  EXPECT_EQ(logs["fast"], logs["normal"]) << joined(logs["fast"]) << "\n" << joined(logs["normal"]);
  EXPECT_EQ(logs["slow"], logs["normal"]) << joined(logs["slow"]) << "\n" << joined(logs["normal"]);
  EXPECT_EQ(logs["off"], withoutDance) << joined(logs["off"]) << "\n" << joined(withoutDance);
  EXPECT_NE(withoutDance, logs["normal"]) << "the dance was noted at normal speed";

  // Times follow the speed: fast takes about half of normal's, slow about twice.
  EXPECT_LT(dealSeconds["off"], 0.1);
  EXPECT_LT(dealSeconds["fast"], dealSeconds["normal"]);
  EXPECT_LT(dealSeconds["normal"], dealSeconds["slow"]);
  EXPECT_NEAR(winWindowSeconds["fast"] * 2, winWindowSeconds["normal"], 0.1);
  EXPECT_NEAR(winWindowSeconds["slow"], winWindowSeconds["normal"] * 2, 0.1);
  EXPECT_NEAR(danceWakeSeconds["fast"] * 2, danceWakeSeconds["normal"], 0.1);
  EXPECT_NEAR(danceWakeSeconds["slow"], danceWakeSeconds["normal"] * 2, 0.1);
  // With motion off the hint's card holds its place a moment rather than not showing at all.
  EXPECT_GT(hintSeconds["off"], 0.3);
}

// The play menu's Solve From Here at every speed: the same cards go home in the same order, each
// speed taking its time, and the result window comes.
TEST_F(MotionSpeedTest, PlaybackPlaysTheSameWinAtEverySpeed) {
  std::map<std::string, std::vector<std::string>> logs;
  std::map<std::string, double> seconds;
  std::map<std::string, int> moves;
  for (const Speed& s : kSpeeds) {
    SCOPED_TRACE(s.name);
    store.DeleteAll();
    platform::Random::Shared().Seed(20240611);
    Open(kDeal);
    ChooseInSettings(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(driver->WaitForVerdict());
    StartLog();
    Stage().SolveFromHere();
    ASSERT_TRUE(Stage().IsPlayingSolution());
    seconds[s.name] = Frames([this] { return !Stage().IsPlayingSolution(); }, 600.0);
    ASSERT_GE(seconds[s.name], 0.0) << "the solution did not play out";
    ASSERT_GE(Frames([this] { return IsOpen("ResultPref"); }, 10.0), 0.0) << "no result window";
    EXPECT_EQ(CardsHome(), 52);
    moves[s.name] = Stage().managerLogic->moves;
    logs[s.name] = log.events;
    Close();
  }
  for (const char* name : {"fast", "slow", "off"}) {
    EXPECT_EQ(logs[name], logs["normal"]) << name;
    EXPECT_EQ(moves[name], moves["normal"]) << name;
  }
  EXPECT_LT(seconds["off"], seconds["fast"]);
  EXPECT_LT(seconds["fast"], seconds["normal"]);
  EXPECT_LT(seconds["normal"], seconds["slow"]);
}

}  // namespace
}  // namespace e2e
