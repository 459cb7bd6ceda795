/*
 * Checks how scenes are loaded, activated and replaced. A scene is registered with loading steps,
 * an action for becoming active and one for being left. LoadSceneAsync queues a load and returns a
 * handle with progress and an activation switch, and the world's frames carry it forward.
 * LoadScene switches at once when nothing is held up. Both refuse by return value and log an
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/world/SceneManager.h"
#include "platform/world/World.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Two scenes whose steps and activations write to one trace.
struct Scenes : ::testing::Test {
  World world;
  // Needs the world, so it is declared after it.
  SceneManager& scenes = SceneManager::Create(world);
  std::vector<std::string> trace;

  void SetUp() override {
    scenes.Register("_preload", {{}, [this] { trace.push_back("preload active"); },
                                 [this] { trace.push_back("preload gone"); }});
    scenes.Register("Stage", {{[this] { trace.push_back("stage step 1"); }, [this] { trace.push_back("stage step 2"); }},
                              [this] { trace.push_back("stage active"); },
                              {}});
  }
};

TEST_F(Scenes, StepsRunOnePerFrameThenTheSceneWaitsForItsActivation) {
  ASSERT_TRUE(scenes.LoadScene("_preload"));
  auto load = scenes.LoadSceneAsync("Stage");
  ASSERT_TRUE(load);
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);

  world.RunFrame(kFrame);
  // The steps share the first 0.9 of the progress: one of two done gives 0.45, both give 0.9. The
  // last 0.1 is added on activation.
  EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
  world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  // Many more frames pass, but with activation held the old scene stays active.
  world.Advance(1.0);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(scenes.ActiveScene(), "_preload");

  load->allowSceneActivation = true;
  world.RunFrame(kFrame);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(scenes.ActiveScene(), "Stage");
  // The steps run while the old scene is still active. It is left only at the switch, just before
  // the new scene's activation.
  EXPECT_EQ(trace, (std::vector<std::string>{"preload active", "stage step 1", "stage step 2", "preload gone",
                                             "stage active"}));
}

TEST_F(Scenes, LoadsRunInTheOrderAskedFor) {
  auto stage = scenes.LoadSceneAsync("Stage");
  auto preload = scenes.LoadSceneAsync("_preload");
  // More frames than both loads need. The second load's activation must come after the whole of
  // the first, and Stage has no leaving action to trace.
  world.Advance(10 * kFrame);
  EXPECT_TRUE(stage->IsDone());
  EXPECT_TRUE(preload->IsDone());
  EXPECT_EQ(scenes.ActiveScene(), "_preload");
  EXPECT_EQ(trace, (std::vector<std::string>{"stage step 1", "stage step 2", "stage active", "preload active"}));
}

TEST_F(Scenes, AnUnknownSceneIsRefused) {
  LogCapture log;
  EXPECT_EQ(scenes.LoadSceneAsync("Menu"), nullptr);
  EXPECT_FALSE(scenes.LoadScene("Menu"));
  EXPECT_TRUE(log.Contains("no scene named Menu", LogLevel::Error));
}

TEST_F(Scenes, ALoadAtOnceDoesNotJumpAHeldActivation) {
  auto stage = scenes.LoadSceneAsync("Stage");
  stage->allowSceneActivation = false;
  LogCapture log;
  // Stage is ahead in the queue and held, so an immediate load is refused instead of overtaking
  // it. No scene has been active yet, hence the empty name below.
  EXPECT_FALSE(scenes.LoadScene("_preload"));
  EXPECT_TRUE(scenes.ActiveScene().empty());
  EXPECT_TRUE(log.Contains("Stage waits for its activation", LogLevel::Error));
}

// A step that throws is logged by the frame loop and not run again; the load goes on.
TEST_F(Scenes, AThrowingStepDoesNotStopTheLoad) {
  int runs = 0;
  scenes.Register("Broken", {{[&runs] {
                                ++runs;
                                throw std::runtime_error("art missing");
                              }},
                             {},
                             {}});
  auto load = scenes.LoadSceneAsync("Broken");
  // Early enough to catch the error, since steps run in frames and none has passed since the load
  // was asked for.
  LogCapture log;
  world.Advance(5 * kFrame);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(log.Contains("art missing", LogLevel::Error));
}

}  // namespace
}  // namespace platform
