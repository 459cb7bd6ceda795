#pragma once

#include <functional>

#include "TableFixture.h"
#include "platform/Random.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/ITableHUD.h"

namespace table::testing {

// The HUD's input catchers as the dance arms them: a tap on the shown catcher runs its action.
class CatcherHUD : public ITableHUD {
 public:
  void VisibleButtonsAction(bool) override {}
  void VisibleButtonComplete(bool) override {}
  void setTrigger(bool isFull, std::function<void()> action) override {
    fullShown = isFull;
    onTap = std::move(action);
  }
  void HideTriggers() override { fullShown = false; }
  void SetBarsVisibility(bool, bool, bool) override {}
  void RefreshLayout() override {}
  // What the full-screen catcher does when it is shown and touched.
  void Tap() {
    if (!fullShown) return;
    const auto action = onTap;
    if (action) action();
  }
  bool fullShown = false;
  std::function<void()> onTap;
};

// A dealt table whose dance is about to start, on the virtual clock with a seeded random source.
class DanceFixture : public TableFixture {
 protected:
  static constexpr double kStep = 0.02;

  void SetUp() override {
    TableFixture::SetUp();
    view->hud = &catcher;
    Manager().random = &random;
  }

  DanceManager& Manager() const { return *view->danceIniter->danceManager; }
  // Starts the dance on a dealt table with the given figure; the hand-over counts its runs.
  void StartDance(int figure) {
    storage::GameSettings::instance().danceCurrentCounter = figure;
    view->ShowDance([this] { ++handOvers; });
  }
  // Runs frames of one fixed step until the predicate holds; the time it took, or -1.
  double RunUntil(const std::function<bool()>& done, double limit = 30.0) {
    for (double t = 0.0; t < limit; t += kStep) {
      if (done()) return t;
      world->RunFrame(kStep);
    }
    return done() ? limit : -1.0;
  }
  // A point of a track (fractions of the area) in the area's units.
  platform::Vec2 OnArea(platform::Vec2 fraction) const {
    const platform::Vec2 size = Manager().AreaSize();
    return {fraction.x * size.x, fraction.y * size.y};
  }

  CatcherHUD catcher;
  platform::Random random{7};
  int handOvers = 0;
};

}  // namespace table::testing
