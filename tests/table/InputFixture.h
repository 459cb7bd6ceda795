#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "TableFixture.h"
#include "backends/headless/HeadlessHost.h"
#include "table/ICardActions.h"
#include "table/ITableHUD.h"
#include "table/IUserActivity.h"

namespace table::testing {

// Stands where the game controller takes the card gestures; records them, and plays the answer
// a test gives it.
class RecordingCardActions : public ICardActions {
 public:
  struct Click {
    int id;
    int parent;
    friend bool operator==(const Click&, const Click&) = default;
  };
  struct Drop {
    int id;
    int parent;
    std::vector<int> nearest;
  };

  void OnClickCard(int id, int parent_id) override {
    clicks.push_back({id, parent_id});
    if (onClick) onClick(id);
  }
  void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id) override {
    drops.push_back({id, parent_id, nearest_cards_id});
  }
  void OnClickDeck() override {}
  void OnTurnDeck() override {}
  void OnClickAnywhere() override { ++anywhere; }

  std::vector<Click> clicks;
  std::vector<Drop> drops;
  int anywhere = 0;
  std::function<void(int)> onClick;
};

class CountingActivity : public IUserActivity {
 public:
  void TrackedAction(float bonusSeconds) override {
    ++notices;
    lastBonus = bonusSeconds;
  }
  int notices = 0;
  float lastBonus = -1.0f;
};

// The HUD's input catchers as the table drives them.
class RecordingTableHUD : public ITableHUD {
 public:
  void VisibleButtonsAction(bool) override {}
  void VisibleButtonComplete(bool) override {}
  void setTrigger(bool isFull, std::function<void()>) override {
    fullShown = isFull;
    partialShown = !isFull;
  }
  void HideTriggers() override { fullShown = partialShown = false; }
  void SetBarsVisibility(bool, bool, bool) override {}
  void RefreshLayout() override {}
  bool fullShown = false;
  bool partialShown = false;
};

// The table in a headless host, with the gestures driven as pointer events at screen pixels.
class InputFixture : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host = std::make_unique<backends::HeadlessHost>(*world, 720, 1280);
    view->manager = &actions;
    view->userActivity = &activity;
    view->hud = &tableHud;
  }
  void TearDown() override {
    host.reset();
    TableFixture::TearDown();
  }

  // Where a finger touches the card: its centre, or a little above it when a card covers the
  // lower part.
  platform::Vec2 Touch(const CardItem* card) const {
    const platform::Rect rect = card->GetNode().WorldRect();
    const float y = card->hasChildCard() ? rect.Top() - 30.0f : rect.Center().y;
    return world->CanvasToScreen({rect.Center().x, y});
  }
  void Tap(const CardItem* card) { host->Tap(Touch(card)); }

  // Presses the card, carries it to a canvas point, holds still until it has caught up with the
  // finger, and lets go there.
  void DragTo(const CardItem* card, platform::Vec2 canvas) {
    const platform::Vec2 from = Touch(card);
    const platform::Vec2 to = world->CanvasToScreen(canvas);
    host->PointerDown(from);
    for (int step = 1; step <= 8; ++step) {
      host->PointerMove(from + (to - from) * (static_cast<float>(step) / 8.0f));
      world->Advance(0.02);
    }
    world->Advance(1.0);
    host->PointerUp(to);
  }

  static platform::Vec2 Position(const CardItem* card) { return card->GetNode().WorldPosition().XY(); }

  std::unique_ptr<backends::HeadlessHost> host;
  RecordingCardActions actions;
  CountingActivity activity;
  RecordingTableHUD tableHud;
};

}  // namespace table::testing
