/*
 * Plays lists of move hints through the command list updater on a small table, one simulated frame
 * at a time, and checks when each card sets off. The hints go to a viewer that logs the card and
 * the motion state and then forwards the move to the real table view. The updater asks the same
 * movement manager whether cards are moving, so the log shows whether a hint waited for the one
 * before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RulesTable.h"
#include "control/commands/CommandListUpdater.h"
#include "control/commands/MoveHintCommand.h"
#include "platform/scene/Node.h"
#include "table/SmoothMovementManager.h"
#include "table/StageView.h"

namespace rules_test {
namespace {

// The table's command interface, noting each hint motion and whether a card was still moving
// when it was asked for.
class WatchedViewer : public table::StageView {
 public:
  WatchedViewer(table::SolitaireStageViewHelperClass& view) : StageView(view, view.deckContainer), view_(view) {}
  void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override {
    moved.push_back(id);
    // Read before the base call, since that call may set this very card moving and the flag would
    // then describe its own motion.
    startedDuringMotion.push_back(view_.movementManager->isMoving());
    StageView::MoveCard(id, destination_id, animation, move_back_to_parent);
  }
  std::vector<int> moved;
  std::vector<bool> startedDuringMotion;

 private:
  table::SolitaireStageViewHelperClass& view_;
};

class HintRunner : public RulesTable {
 protected:
  HintRunner() {
    runner = world.Root().CreateChild("Runner")->AddComponent<control::CommandListUpdater>();
    runner->SetCardMotion([this] { return view->movementManager->isMoving(); });
    // Two hints are legal here: 5S onto 6H and 3D onto 4C. Both cards lie on kings, the places
    // they return to.
    Column(0, {"KD", "5S"});
    Column(1, {"6H"});
    Column(2, {"KC", "3D"});
    Column(3, {"4C"});
  }
  std::vector<control::CommandPtr> Hints(std::initializer_list<std::pair<const char*, const char*>> moves) {
    std::vector<control::CommandPtr> list;
    for (const auto& [from, to] : moves)
      list.push_back(std::make_unique<control::MoveHintCommand>(viewer, Id(from), Id(to)));
    return list;
  }
  void Frames(int count) {
    // 60 frames make one second of table time, so 180 frames are three seconds.
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60.0);
  }

  control::CommandListUpdater* runner = nullptr;
  WatchedViewer viewer{*view};
  int played = 0;
  int ended = 0;
};

TEST_F(HintRunner, PublishesItself) { EXPECT_EQ(control::CommandListUpdater::instanse, runner); }

TEST_F(HintRunner, EachHintWaitsForTheMotionBeforeItAndTheEndRunsOnce) {
  runner->ExecuteList(
      Hints({{"5S", "6H"}, {"3D", "4C"}}), [this] { ++played; }, [this] { ++ended; });
  Frames(1);
  EXPECT_THAT(viewer.moved, testing::ElementsAre(Id("5S")));
  EXPECT_TRUE(runner->is_hints_anim);
  Frames(3);
  EXPECT_EQ(viewer.moved.size(), 1u) << "the first card is still on its way";
  Frames(180);
  EXPECT_THAT(viewer.moved, testing::ElementsAre(Id("5S"), Id("3D")));
  // One entry per hint: a true in second place would mean 3D set off while 5S was still
  // travelling.
  EXPECT_THAT(viewer.startedDuringMotion, testing::ElementsAre(false, false));
  EXPECT_EQ(played, 2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(runner->is_hints_anim);
  EXPECT_EQ(ParentOf("5S"), Id("KD")) << "a hint shows the move and comes back";
  Frames(60);
  EXPECT_EQ(ended, 1);
}

TEST_F(HintRunner, ANewListDropsTheOneStillPlaying) {
  int oldEnded = 0;
  runner->ExecuteList(Hints({{"5S", "6H"}, {"3D", "4C"}}), nullptr, [&] { ++oldEnded; });
  Frames(1);
  runner->Reset();
  runner->ExecuteList(Hints({{"3D", "4C"}}), nullptr, [this] { ++ended; });
  Frames(240);
  // 5S had already set off before the reset. 3D comes from the new list alone; had the old list
  // played on, it would be logged twice.
  EXPECT_THAT(viewer.moved, testing::ElementsAre(Id("5S"), Id("3D")));
  EXPECT_EQ(oldEnded, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(HintRunner, NothingPlaysWhilePaused) {
  runner->ExecuteList(Hints({{"5S", "6H"}}), nullptr, [this] { ++ended; });
  // No frame runs between queuing and pausing, so the hint has had no chance to start.
  runner->Pause();
  Frames(60);
  EXPECT_TRUE(viewer.moved.empty());
  runner->Continue();
  Frames(120);
  EXPECT_THAT(viewer.moved, testing::ElementsAre(Id("5S")));
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace rules_test
