/*
 * Checks three ways of having one reachable instance: a component in the world, a plain object
 * made on first use, and an object that is found only while it lives. The tests follow each from
 * creation to loss, and use ResetProcessState to show that a later start begins without the old
 * instance.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/AbstractSingleton.h"
#include "platform/LiveInstance.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "platform/world/World.h"
#include "support/FreshProcess.h"

namespace platform {
namespace {

class Jukebox : public Singleton<Jukebox> {
 public:
  // The name appears in the node's name, "Jukebox (Singleton)", and in the message logged after
  // Retire.
  static constexpr const char* kTypeName = "Jukebox";
  void Awake() override { EnforceSingle(); }
};

struct Counter : AbstractSingleton<Counter> {
  int inits = 0;
  int value = 0;
  void init() override { ++inits; }
};

// Fails its first init, as a resource that is missing until it is installed.
struct Flaky : AbstractSingleton<Flaky> {
  // Static because the object is discarded when init throws, and a count kept inside it would be
  // lost too.
  static inline int attempts = 0;
  void init() override {
    if (++attempts == 1) throw std::runtime_error("missing");
  }
};

struct Board : LiveInstance<Board> {};

class SingletonTest : public ::testing::Test {
 protected:
  // Declared before the world, so it is set up first and torn down after the world is gone.
  test_support::FreshProcess fresh;
  World world;
};

TEST_F(SingletonTest, MakesOneObjectAndFindsItAgain) {
  Jukebox* first = Jukebox::Instance(world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNode().Name(), "Jukebox (Singleton)");
  EXPECT_EQ(Jukebox::Instance(world), first);
  EXPECT_EQ(Jukebox::Instance(), first);
  EXPECT_EQ(world.Root().ChildCount(), 1u);
}

TEST_F(SingletonTest, ASecondObjectDisablesItself) {
  Jukebox* first = Jukebox::Instance(world);
  Jukebox* second = world.Root().CreateChild("Another")->AddComponent<Jukebox>();
  // The newcomer is checked after a frame has run. It is the one that gets disabled, and lookups
  // still give the first.
  world.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(second->Enabled());
  EXPECT_TRUE(first->Enabled());
  EXPECT_EQ(Jukebox::Instance(world), first);
}

TEST_F(SingletonTest, AfterRetireItGivesNothingUntilAFreshProcess) {
  Jukebox::Instance(world);
  Jukebox::Retire();
  LogCapture log;
  EXPECT_EQ(Jukebox::Instance(world), nullptr);
  EXPECT_TRUE(log.Contains("[Singleton] Instance 'Jukebox' already destroyed. Returning null."));
  ResetProcessState();
  // Retire blocks creation even with a world at hand, and the reset lifts that.
  EXPECT_NE(Jukebox::Instance(world), nullptr);
}

TEST_F(SingletonTest, ADestroyedObjectIsNoLongerFound) {
  Jukebox* first = Jukebox::Instance(world);
  first->GetNode().Destroy();
  world.RunFrame(1.0 / 60.0);
  // Asked without a world, the lookup makes no replacement and returns null.
  EXPECT_EQ(Jukebox::Instance(), nullptr);
}

TEST_F(SingletonTest, APlainObjectIsMadeOnceAndAFreshProcessMakesItAnew) {
  Counter& counter = Counter::Instance();
  counter.value = 7;
  EXPECT_EQ(&Counter::Instance(), &counter);
  EXPECT_EQ(counter.inits, 1);
  ResetProcessState();
  EXPECT_FALSE(Counter::HasInstance());
  // Value 0 and a single init show a new object, not the old one initialised again. The earlier
  // reference is not used after the reset.
  EXPECT_EQ(Counter::Instance().value, 0);
  EXPECT_EQ(Counter::Instance().inits, 1);
}

TEST_F(SingletonTest, AnInitThatThrowsLeavesNothingBehind) {
  // The static count survives between runs of the test, so it is set back for the first attempt to
  // fail again.
  Flaky::attempts = 0;
  EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  EXPECT_FALSE(Flaky::HasInstance());
  // The failed attempt left no half-made instance, so this call builds a new object, and its init,
  // the second attempt, succeeds.
  Flaky::Instance();
  EXPECT_TRUE(Flaky::HasInstance());
  EXPECT_EQ(Flaky::attempts, 2);
}

TEST_F(SingletonTest, TheLatestLiveObjectIsFoundWhileItLives) {
  EXPECT_EQ(Board::Instance(), nullptr);
  {
    Board first;
    EXPECT_EQ(Board::Instance(), &first);
    {
      Board second;
      EXPECT_EQ(Board::Instance(), &second);
    }
    // Only the latest object is remembered, with no stack of earlier ones: when it dies the lookup
    // is empty, although first is still alive.
    EXPECT_EQ(Board::Instance(), nullptr) << "the older one does not come back";
  }
  Board kept;
  ResetProcessState();
  EXPECT_EQ(Board::Instance(), nullptr) << "a fresh process knows none";
}

}  // namespace
}  // namespace platform
