#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/driver/LayoutFacts.h"
#include "game/driver/WindowGallery.h"
#include "platform/scene/Node.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "ui/hud/HUDController.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using game::WindowGallery;

struct RenderCase {
  WindowGallery::Shape shape;
  bool leftHanded = false;
};

std::vector<RenderCase> Cases() {
  std::vector<RenderCase> cases;
  for (const auto& shape : WindowGallery::Shapes()) {
    for (const bool left : {false, true}) cases.push_back({shape, left});
  }
  return cases;
}

std::string CaseName(const RenderCase& c) { return c.shape.name + (c.leftHanded ? "_left" : "_right"); }

platform::Rect Union(const std::vector<table::CardItem*>& slots) {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (const table::CardItem* slot : slots) {
    const platform::Rect r = slot->GetNode().WorldRect();
    left = std::min(left, r.Left());
    right = std::max(right, r.Right());
    bottom = std::min(bottom, r.Bottom());
    top = std::max(top, r.Top());
  }
  return {left, bottom, right - left, top - bottom};
}

// Every screen of the game at one window size and hand, reached by its route and drawn to a PNG
// file; the table's piles are all on screen and clear of the HUD's buttons.
class WindowRenderTest : public GameFixture, public ::testing::WithParamInterface<RenderCase> {
 protected:
  void SetUp() override {
    screenWidth = GetParam().shape.width;
    screenHeight = GetParam().shape.height;
    storage::PlayerPrefAPI::Get();
    storage::GameSettings::instance().isHandSet = GetParam().leftHanded;
    storage::PlayerPrefAPI::Set();
    storage::GameSettings::ResetInstance();
    Open(617);
  }

  std::filesystem::path Picture(const std::string& entry) const {
    const auto folder = OutputPath("windows") / CaseName(GetParam());
    std::filesystem::create_directories(folder);
    return folder / (entry + ".png");
  }

  // The table's own facts: each pile base and each card on screen, no two pile bases on each
  // other, none under a HUD control, and the free cells on the side of the player's hand.
  void CheckTable() {
    const table::SolitaireStageViewHelperClass& view = app->View();
    std::vector<table::CardItem*> slots = view.tableuStacks;
    slots.insert(slots.end(), view.freeCellStacks.begin(), view.freeCellStacks.end());
    slots.insert(slots.end(), view.foundationStacks.begin(), view.foundationStacks.end());
    const platform::Vec2 canvas = world->CanvasSize();
    const platform::Rect window{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
    const auto inside = [&window](const platform::Rect& r) {
      return r.Left() >= window.Left() - 1 && r.Right() <= window.Right() + 1 && r.Bottom() >= window.Bottom() - 1 &&
             r.Top() <= window.Top() + 1;
    };
    const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
      return a.Left() < b.Right() - 1 && b.Left() < a.Right() - 1 && a.Bottom() < b.Top() - 1 && b.Bottom() < a.Top() - 1;
    };
    for (const table::CardItem* slot : slots) {
      for (const table::CardItem* card : driver->Pile(*slot)) {
        EXPECT_TRUE(inside(card->GetNode().WorldRect())) << LayoutFacts::PathOf(card->GetNode());
      }
    }
    std::vector<const platform::Node*> hudControls;
    for (const platform::Node* layer : LayoutFacts::ReachableLayers(*app)) {
      if (!layer) continue;
      std::vector<const platform::Node*> stack{layer};
      while (!stack.empty()) {
        const platform::Node* node = stack.back();
        stack.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        if (node->PointerHandler() && node->Touchable() && !inside(node->WorldRect()) == false &&
            node->WorldRect().width < canvas.x - 1) {
          hudControls.push_back(node);
        }
        for (const auto& child : node->Children()) stack.push_back(child.get());
      }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const platform::Node& a = slots[i]->GetNode();
      if (!a.ActiveInHierarchy()) continue;
      EXPECT_TRUE(inside(a.WorldRect())) << LayoutFacts::PathOf(a);
      for (std::size_t j = i + 1; j < slots.size(); ++j) {
        const platform::Node& b = slots[j]->GetNode();
        if (!b.ActiveInHierarchy()) continue;
        EXPECT_FALSE(overlap(a.WorldRect(), b.WorldRect())) << a.Name() << " and " << b.Name();
      }
      for (const platform::Node* control : hudControls) {
        EXPECT_FALSE(overlap(a.WorldRect(), control->WorldRect()))
            << LayoutFacts::PathOf(a) << " under " << LayoutFacts::PathOf(*control);
      }
    }
    const bool cellsRight = Union(view.freeCellStacks).Center().x > Union(view.foundationStacks).Center().x;
    EXPECT_EQ(cellsRight, !GetParam().leftHanded) << "the free cells sit on the side of the playing hand";
  }
};

TEST_P(WindowRenderTest, EveryScreenIsDrawnWithinTheWindow) {
  for (const WindowGallery::Entry& entry : WindowGallery::Entries()) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.open(*app, *driver)) << "no way to " << entry.name;
    if (!entry.topWindow.empty()) {
      ASSERT_FALSE(OpenWindows().empty());
      EXPECT_EQ(OpenWindows().back(), entry.topWindow);
    }
    host->Render();
    EXPECT_TRUE(host->SavePng(Picture(entry.name)));
    if (entry.name == "Table") CheckTable();
    WindowGallery::Dismiss(*app, *driver);
    ASSERT_TRUE(OpenWindows().empty()) << "still open after " << entry.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowRenderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace e2e
