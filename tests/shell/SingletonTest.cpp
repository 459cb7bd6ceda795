/*
 * Tests two singleton bases: one whose instance is a component created in a world, and one that is
 * a plain object with an init step. The component kind keeps its state outside the world, so its
 * tests reset it before they build a new one.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/world/World.h"
#include "shell/Singleton.h"

namespace shell {
namespace {

class Jukebox : public Singleton<Jukebox> {
 public:
  static constexpr const char* kTypeName = "Jukebox";
  // A component added by hand bypasses Instance, so the check for a second object has to run here.
  void Awake() override { EnforceSingle(); }
};

struct Counter : AbstractSingleton<Counter> {
  int inits = 0;
  void init() override { ++inits; }
};

TEST(Singleton, MakesOneObjectAndFindsItAgain) {
  Jukebox::ResetForTests();
  platform::World world;
  Jukebox* first = Jukebox::Instance(world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNode().Name(), "Jukebox (Singleton)");
  EXPECT_EQ(Jukebox::Instance(world), first);
  EXPECT_EQ(world.Root().ChildCount(), 1u);
}

TEST(Singleton, ASecondObjectDisablesItself) {
  Jukebox::ResetForTests();
  platform::World world;
  Jukebox* first = Jukebox::Instance(world);
  Jukebox* second = world.Root().CreateChild("Another")->AddComponent<Jukebox>();
  world.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(second->Enabled());
  EXPECT_TRUE(first->Enabled());
  EXPECT_EQ(Jukebox::Instance(world), first);
}

TEST(Singleton, AfterRetireItGivesNothing) {
  Jukebox::ResetForTests();
  platform::World world;
  Jukebox::Instance(world);
  Jukebox::Retire();
  platform::LogCapture log;
  EXPECT_EQ(Jukebox::Instance(world), nullptr);
  EXPECT_TRUE(log.Contains("[Singleton] Instance 'Jukebox' already destroyed. Returning null."));
  // Clears the retired state, which would otherwise make Instance return null in a later test.
  Jukebox::ResetForTests();
}

TEST(AbstractSingleton, InitRunsOnce) {
  Counter& counter = Counter::Instance();
  EXPECT_EQ(&Counter::Instance(), &counter);
  // Still 1 after two calls to Instance.
  EXPECT_EQ(counter.inits, 1);
}

}  // namespace
}  // namespace shell
