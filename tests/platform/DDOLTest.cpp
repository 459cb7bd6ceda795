/*
 * Checks the marker component that moves its object from a scene to the root of the world, so that
 * it outlives the scene, and that destroys a second object with the same tag. The fixture creates
 * marked objects under a stage node. The marker acts when a frame runs, so its fields are set
 * before that.
 */
#include "platform/DDOL.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"
#include "support/FreshProcess.h"

namespace platform {
namespace {

class DDOLTest : public ::testing::Test {
 protected:
  // Declared first, so it is set up before the world and torn down after it.
  test_support::FreshProcess fresh;
  // An object inside a scene node, with the marker.
  DDOL& Marked(const std::string& name, const std::string& tag, const std::string& markerTag) {
    Node* object = scene->CreateChild(name);
    object->SetTag(tag);
    DDOL* marker = object->AddComponent<DDOL>();
    marker->uniqueTagForThisDDOL = markerTag;
    return *marker;
  }
  void Frame() { world.RunFrame(1.0 / 60.0); }

  World world;
  Node* scene = world.Root().CreateChild("Stage");
};

TEST_F(DDOLTest, AMarkedObjectLeavesItsSceneAndOutlivesIt) {
  DDOL& marker = Marked("__app", "app", "app");
  Frame();
  EXPECT_EQ(marker.GetNode().Parent(), &world.Root());
  // Destroying a node takes its children along, so the object survives only because it has moved
  // to the root.
  scene->Destroy();
  Frame();
  EXPECT_NE(world.Root().FindChild("__app"), nullptr);
}

TEST_F(DDOLTest, ASecondObjectWithTheTagDestroysItself) {
  Marked("__app", "app", "app");
  Frame();
  Marked("__app copy", "app", "app");
  Frame();
  // The extra frame gives the destruction time to take effect before the lookup.
  Frame();
  EXPECT_NE(world.Root().FindChild("__app"), nullptr);
  EXPECT_EQ(world.Root().FindDescendant("__app copy"), nullptr);
}

TEST_F(DDOLTest, AMissingTagIsLoggedAndTheObjectStaysWhereItIs) {
  struct Case {
    const char* objectTag;
    const char* markerTag;
    const char* message;
  };
  const Case cases[] = {{"app", "", "Forgot to define DDOL tag for Holder!"},
                        {"", "app", "Forgot to tag Holder with app!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LogCapture log;
    DDOL& marker = Marked("Holder", c.objectTag, c.markerTag);
    Frame();
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_EQ(marker.GetNode().Parent(), scene);
    // Removes the object before the next case creates another of the same name.
    marker.GetNode().Destroy();
    Frame();
  }
}

TEST_F(DDOLTest, WithoutTheDuplicateCheckNoTagIsNeeded) {
  // Both tags are empty, which would stop the move if duplicates were checked; with the check off
  // the object still reaches the root.
  DDOL& marker = Marked("Music", "", "");
  marker.destroyDuplicates = false;
  Frame();
  EXPECT_EQ(marker.GetNode().Parent(), &world.Root());
}

}  // namespace
}  // namespace platform
