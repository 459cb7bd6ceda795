#include "shell/ReviewPrompt.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/world/World.h"
#include "shell/RatingGate.h"

namespace StandardModules {
namespace {

using namespace std::chrono;

// A platform that has the review service: it hands out information and records launches.
class PhoneReview : public IInAppReviewService {
 public:
  // Answers before the call returns, so the prompt holds its review information as soon as
  // ShowRatePopup is done.
  void RequestReviewFlow(RequestDone done) override { done(ReviewInfo{"flow-1"}, ""); }
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override {
    launched.push_back(info.token);
    // Kept rather than called, so that a test can look at the prompt while the flow is still
    // running.
    finish = std::move(done);
  }
  std::vector<std::string> launched;
  std::function<void()> finish;
};

// A service that answers later, as a phone's does: it keeps the request's completion.
class LateReview : public IInAppReviewService {
 public:
  void RequestReviewFlow(RequestDone done) override { answer = std::move(done); }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override { finish = std::move(done); }
  RequestDone answer;
  std::function<void()> finish;
};

class ReviewPromptTest : public ::testing::Test {
 protected:
  ReviewPrompt& Make(IInAppReviewService& service) {
    return *world.Root().CreateChild("__app")->AddComponent<ReviewPrompt>(gate, service);
  }

  platform::World world;
  platform::MemoryPrefStore store;
  UtcTime now = sys_days(year(2024) / 6 / 1);
  // Declared after the store and the date because its initialiser uses them. The date is read at
  // each call, not copied here.
  RatingGate gate{store, [this] { return now; }, [] { return RatingGate::Settings{}; }};
};

TEST_F(ReviewPromptTest, OnTheDesktopTheRequestSaysTheServiceIsAbsentAndStillPostpones) {
  DesktopInAppReview desktop;
  ReviewPrompt& prompt = Make(desktop);
  platform::LogCapture log;
  prompt.ShowRatePopup();
  world.Advance(0.1);
  EXPECT_TRUE(log.Contains("review not requested: no in-app review service on the desktop"));
  EXPECT_FALSE(prompt.HasPendingReview());
  EXPECT_EQ(store.GetInt("maxAskLaters"), 1);
  // Two days after the fixture's date of 2024-06-01.
  EXPECT_EQ(store.GetString("ratewatch.date"), "2024-06-03T00:00:00.0000000Z");
}

TEST_F(ReviewPromptTest, WithAServiceTheFlowLaunchesOnTheNextFrameAndPostponesAgain) {
  PhoneReview phone;
  ReviewPrompt& prompt = Make(phone);
  world.Advance(world.FrameStep());
  prompt.ShowRatePopup();
  EXPECT_TRUE(prompt.HasPendingReview());
  EXPECT_TRUE(phone.launched.empty());
  world.Advance(world.FrameStep());
  EXPECT_EQ(phone.launched, std::vector<std::string>{"flow-1"});
  EXPECT_FALSE(prompt.HasPendingReview());
  EXPECT_TRUE(prompt.IsLaunching());
  // One postponement for the request and a second for the launch; the desktop case stops at one
  // because nothing launches there.
  EXPECT_EQ(store.GetInt("maxAskLaters"), 2);
  phone.finish();
  EXPECT_FALSE(prompt.IsLaunching());
}


TEST_F(ReviewPromptTest, AnAnswerThatComesAfterThePromptIsGoneIsDropped) {
  LateReview late;
  ReviewPrompt& asking = Make(late);
  asking.ShowRatePopup();
  // Calling an empty std::function throws, so the test stops here if the prompt never asked.
  ASSERT_TRUE(late.answer);
  asking.GetNode().Destroy();
  // The service still holds the completion after its prompt is destroyed, so the completion has to
  // notice that and do nothing.
  late.answer(ReviewInfo{"flow-2"}, "");

  // A launch whose prompt went while the flow ran.
  PhoneReview phone;
  ReviewPrompt& launching = Make(phone);
  launching.ShowRatePopup();
  world.Advance(world.FrameStep());
  ASSERT_TRUE(launching.IsLaunching());
  launching.GetNode().Destroy();
  phone.finish();

  // The dropped answer launched nothing: the two requests and the one launch postponed the prompt.
  world.Advance(0.1);
  // The count goes to 1 and 2 with the two requests and to 3 with the launch; a launch from the
  // dropped answer would have added a fourth.
  EXPECT_EQ(store.GetInt("maxAskLaters"), 3);
}
}  // namespace
}  // namespace StandardModules
