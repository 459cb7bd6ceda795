#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/driver/LayoutFacts.h"
#include "game/driver/WindowGallery.h"
#include "platform/scene/Node.h"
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

void PrintTo(const RenderCase& c, std::ostream* out) { *out << CaseName(c); }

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

// Every screen of the game at one window size and hand, reached by its route, drawn to a PNG file
// and held to the layout facts: controls and texts inside the window, no two controls on each
// other, texts big enough to read; and for the table, every pile on screen and clear of the HUD's
// buttons.
class WindowRenderTest : public GameFixture, public ::testing::WithParamInterface<RenderCase> {
 protected:
  void SetUp() override {
    // The world sees what the window shows it: a 16:10 window has bars above and below.
    OpenAs(GetParam().shape.Stage(), GetParam().leftHanded, 617);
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
    const platform::Rect window = LayoutFacts::Window(*world);
    const auto inside = [&window](const platform::Rect& r) { return LayoutFacts::Inside(r, window); };
    const auto overlap = LayoutFacts::Overlap;
    for (const table::CardItem* slot : slots) {
      for (const table::CardItem* card : driver->Pile(*slot)) {
        EXPECT_TRUE(inside(card->GetNode().WorldRect())) << LayoutFacts::PathOf(card->GetNode());
      }
    }
    const auto hudControls = LayoutFacts::Controls(*world, LayoutFacts::ReachableLayers(*app));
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
    if (GetParam().shape.width == 1920 && GetParam().shape.height == 1080) {
      // A desktop screen's cards are as large as the window allows: at least 120 pixels wide.
      for (const table::CardItem* slot : view.tableuStacks) {
        const auto cards = driver->Pile(*slot);
        ASSERT_FALSE(cards.empty());
        EXPECT_GE(cards.back()->GetNode().WorldRect().width * world->CanvasScale(), 120.0f) << slot->GetNode().Name();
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
    for (const std::string& fault : LayoutFacts::Check(*app)) ADD_FAILURE() << fault;
    if (entry.name == "Table") CheckTable();
    WindowGallery::Dismiss(*app, *driver);
    ASSERT_TRUE(OpenWindows().empty()) << "still open after " << entry.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowRenderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace e2e
