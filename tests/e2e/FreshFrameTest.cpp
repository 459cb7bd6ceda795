#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "services/localization/LocalizationManager.h"
#include "ui/PopUpManager.h"

namespace e2e {
namespace {

using services::localization::LocalizationManager;

// The window repaints only the rects where a frame differs from the one before. Each frame it
// paints must show what a whole repaint of the same scene shows: nothing left over from an
// earlier frame, nothing missed.
class FreshFrameTest : public GameFixture {
 protected:
  static constexpr int kDeal = 617;
  // A channel may differ this much: a clipped stretched copy can round one sample differently.
  static constexpr int kTolerance = 2;

  void Watch() {
    whole = std::make_unique<backends::HeadlessHost>(*world, host->Width(), host->Height());
    host->SetAfterFrame([this] { CompareFrame(); });
  }
  void TearDown() override {
    if (host) host->SetAfterFrame({});
    whole.reset();
  }

  void CompareFrame() {
    if (!host->GetRenderer().NeedsDraw(*world)) return;
    host->Render();
    if (whole->Width() != host->Width() || whole->Height() != host->Height()) {
      whole->Resize(host->Width(), host->Height());
    }
    whole->GetRenderer().Invalidate();
    whole->Render();
    ++painted;
    const auto mine = host->Pixels();
    const auto all = whole->Pixels();
    ASSERT_EQ(mine.size(), all.size());
    int differing = 0;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((mine[i] >> shift) & 0xffu);
        const int b = static_cast<int>((all[i] >> shift) & 0xffu);
        if (std::abs(a - b) > kTolerance) {
          ++differing;
          break;
        }
      }
    }
    if (differing == 0) return;
    ++faults;
    if (faults > 3) return;
    const std::string name = "fresh-frame-" + phase + "-" + std::to_string(painted);
    host->SavePng(OutputPath(name + "-painted.png"));
    whole->SavePng(OutputPath(name + "-whole.png"));
    ADD_FAILURE() << phase << ", painted frame " << painted << ": " << differing
                  << " pixels differ from a whole repaint (" << name << "-*.png)";
  }

  // Runs a step of play and says how many frames it painted. The frames must run through the
  // host (its Advance), which looks at each: the driver's Settle runs the world by itself.
  template <typename Step>
  int During(const std::string& name, Step&& step) {
    phase = name;
    const int before = painted;
    step();
    return painted - before;
  }

  std::unique_ptr<backends::HeadlessHost> whole;
  std::string phase;
  int painted = 0;
  int faults = 0;
};

TEST_F(FreshFrameTest, EveryPaintedFrameMatchesAWholeRepaint) {
  screenWidth = kSmallWidth;
  screenHeight = kSmallHeight;
  Open(kDeal);
  Watch();

  EXPECT_GT(During("drag", [&] { ASSERT_TRUE(Play(Solution(kDeal).front())); }), 10);
  EXPECT_GT(During("turn",
                   [&] {
                     host->Resize(kSmallHeight, kSmallWidth);
                     // The turn is taken within a second, and the piles move a second later.
                     host->Advance(3.0);
                   }),
            0);
  EXPECT_GT(During("window",
                   [&] {
                     ui::PopUpManager::instance()->ShowSettings();
                     host->Advance(1.0);
                   }),
            5);
  EXPECT_GT(During("language",
                   [&] {
                     LocalizationManager* manager = LocalizationManager::instance();
                     ASSERT_NE(manager, nullptr);
                     const auto& languages = manager->allLocalizedLanaguages;
                     const auto german = std::find_if(languages.begin(), languages.end(),
                                                      [](const auto& l) { return l.languageCode == "DE"; });
                     ASSERT_NE(german, languages.end());
                     manager->SetLocalizedLanguage(*german);
                     host->Advance(0.5);
                   }),
            0);
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace e2e
