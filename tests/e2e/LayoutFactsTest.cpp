/*
 * Builds small layouts by hand in a bare world, with no game running, and checks which faults the
 * layout checker reports for them. CheckLayers is given the fixture's layer and judges controls
 * and texts by their place and size. TextCollisions is also given the rectangles of drawn lines,
 * which the cases write out themselves, so no painter is needed. The table-driven tests replace
 * the layer before each case, and the builders and checks reach the new one through the fixture's
 * pointer.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/driver/LayoutFacts.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/RoundedRect.h"
#include "platform/scene/Text.h"
#include "platform/world/World.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/Widgets.h"

namespace e2e {
namespace {

using game::LayoutFacts;

// A landscape window (canvas 2560 x 1440) with one layer; each case adds what it needs.
class LayoutFactsTest : public ::testing::Test {
 public:
  // The canvas is 2560 units wide for 1920 pixels, so a unit is 0.75 px. Positions count from the
  // centre, which puts the window's edges at x = -1280 and 1280 and y = -720 and 720. The members
  // are public because the case lambdas reach them through a LayoutFactsTest reference, which
  // protected access would refuse from the derived test classes.
  LayoutFactsTest() {
    world.SetScreenSize(1920, 1080);
    layer = world.Root().CreateChild("Layer");
  }

  // The centre is relative to the parent, so a control inside a row moves with the row.
  platform::Node* Control(platform::Node* parent, const std::string& name, platform::Vec2 center, platform::Vec2 size) {
    platform::Node* node = ui::widgets::Box(parent, name, center, size);
    node->AddComponent<ui::UiButton>();
    return node;
  }

  std::vector<std::string> Faults() const { return LayoutFacts::CheckLayers(world, {layer}); }

  // Looks for a part of the message, so a case can name the fault and the first node without
  // spelling out the rest.
  static bool Mentions(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& fault : faults) {
      if (fault.find(what) != std::string::npos) return true;
    }
    return false;
  }

  platform::World world;
  // Owned by the world. After Destroy it must be pointed at a new node before a builder or Faults
  // uses it.
  platform::Node* layer = nullptr;
};

TEST_F(LayoutFactsTest, ASoundLayoutHasNoFaults) {
  Control(layer, "Left", {-300, 0}, {400, 130});
  Control(layer, "Right", {300, 0}, {400, 130});
  // Edge to edge is not an overlap.
  Control(layer, "Below", {-300, -130}, {400, 130});
  // The row covers x from -600 to 600 and y from 315 to 485; the arrow inside it covers 450 to 550
  // and 350 to 450, so it overlaps its parent completely.
  platform::Node* row = Control(layer, "Row", {0, 400}, {1200, 170});
  // A control inside another is meant to be there.
  Control(row, "Arrow", {500, 0}, {100, 100});
  ui::widgets::Label(layer, "Title", "Statistics", {0, 600}, {800, 100}, {48});
  // A backdrop over the whole window is no control.
  ui::widgets::Backdrop(layer, world)->AddComponent<ui::UiButton>();
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// The boxes overshoot by small amounts. Strip ends at 1250 + 75 = 1325, past 1280; Low reaches
// -700 - 65 = -765, below -720; Head's top is 700 + 50 = 750, above 720.
TEST_F(LayoutFactsTest, EachFaultIsNamed) {
  struct Case {
    std::string name;
    std::function<void(LayoutFactsTest&)> build;
    std::string fault;
  };
  const std::vector<Case> cases{
      {"past the right edge", [](LayoutFactsTest& t) { t.Control(t.layer, "Strip", {1250, 0}, {150, 150}); },
       "control outside the window: Layer/Strip"},
      {"under the bottom edge", [](LayoutFactsTest& t) { t.Control(t.layer, "Low", {0, -700}, {400, 130}); },
       "control outside the window: Layer/Low"},
      {"two buttons on each other",
       [](LayoutFactsTest& t) {
         // A covers x -200 to 200 and y -65 to 65, B covers x 0 to 400 and y -15 to 115, so they
         // share an area of 200 x 80.
         t.Control(t.layer, "A", {0, 0}, {400, 130});
         t.Control(t.layer, "B", {200, 50}, {400, 130});
       },
       "controls overlap: Layer/A"},
      {"text off the top",
       [](LayoutFactsTest& t) { ui::widgets::Label(t.layer, "Head", "Title", {0, 700}, {600, 100}, {48}); },
       "text outside the window: Layer/Head"},
      // 18 units at 0.75 px a unit is 13.5 px.
      {"tiny text", [](LayoutFactsTest& t) { ui::widgets::Label(t.layer, "Small", "Won", {0, 0}, {300, 40}, {18}); },
       "text too small to read: Layer/Small"},
      {"text shrunk by its parent",
       [](LayoutFactsTest& t) {
         platform::Node* box = ui::widgets::Box(t.layer, "Content", {0, 0}, {800, 400});
         // The font size of 40 would be 30 px unscaled, but 40 x 0.4 x 0.75 leaves 12 px.
         box->SetLocalScale(0.4f);
         ui::widgets::Label(box, "Caption", "Played", {0, 0}, {300, 60}, {40});
       },
       "text too small to read: Layer/Content/Caption"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh layer for each case keeps an earlier case's faults from satisfying a later one.
    layer->Destroy();
    layer = world.Root().CreateChild("Layer");
    c.build(*this);
    const auto faults = Faults();
    EXPECT_TRUE(Mentions(faults, c.fault)) << (faults.empty() ? "no fault" : faults.front());
  }
}

TEST_F(LayoutFactsTest, HiddenAndEmptyNodesAreNotChecked) {
  // These nodes stand where the previous test's faulty ones did, and the label is also tiny, so
  // only being inactive, empty or fully transparent keeps them from being reported.
  Control(layer, "Off", {1250, 0}, {150, 150})->SetActive(false);
  ui::widgets::Label(layer, "Empty", "", {0, 700}, {600, 100}, {10});
  platform::Node* faded = Control(layer, "Faded", {0, -700}, {400, 130});
  faded->SetAlpha(0.0f);
  EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// A text's lines against the rest of its layer. Each case lays out a small row and gives the
// lines as the painter would report them; the fault, when there is one, names what they run into.
TEST_F(LayoutFactsTest, TextLinesRunningIntoTheirNeighboursAreFaults) {
  using Texts = std::vector<LayoutFacts::DrawnText>;
  struct Case {
    std::string name;
    std::function<Texts(LayoutFactsTest&)> build;
    std::string fault;  // empty: the layout is sound
  };
  // A settings row: a plate, a caption on its left, a chip on its right.
  const auto row = [](LayoutFactsTest& t) {
    platform::Node* r = ui::widgets::Box(t.layer, "Row", {0, 0}, {1200, 128});
    ui::widgets::Rounded(r, "Back", {0, 0}, {1200, 128}, platform::Color::White(), 30)->SetTouchable(false);
    // The chip covers x from 280 to 520. A line starting at -550 clears it at a width of 300,
    // ending at -250, but at 900 it ends at 350 and runs 70 units into it.
    t.Control(r, "Chip", {400, 0}, {240, 84})->AddComponent<platform::RoundedRect>(platform::Color::Black(), 24);
    return r;
  };
  const auto caption = [](platform::Node* parent, const std::string& name, const std::string& text) {
    return &ui::widgets::Label(parent, name, text, {-250, 0}, {600, 80}, {44})->GetNode();
  };
  // A tick badge on a picture's corner, made after the picture (so drawn over it) or before.
  const auto badge = [](LayoutFactsTest& t, bool overPicture) {
    const auto picture = [&t] { ui::widgets::Box(t.layer, "Picture", {0, 0}, {400, 600})->AddComponent<platform::Image>(); };
    if (overPicture) picture();
    platform::Node* plate = ui::widgets::Rounded(t.layer, "Badge", {200, -300}, {80, 80}, platform::Color::Black(), 40);
    if (!overPicture) picture();
    // The line covers x 170 to 230 and y -315 to -285, while the picture's corner is at (200,
    // -300), so the line crosses the picture's edge in both cases and only the drawing order
    // differs.
    return Texts{{&ui::widgets::Label(plate, "Tick", "OK", {0, 0}, {80, 80}, {30})->GetNode(), {170, -315, 60, 30}}};
  };
  const std::vector<Case> cases{
      {"a caption clear of the chip",
       [&](LayoutFactsTest& t) { return Texts{{caption(row(t), "Caption", "Free cells"), {-550, -22, 300, 44}}}; },
       ""},
      {"a long caption under the chip",
       [&](LayoutFactsTest& t) { return Texts{{caption(row(t), "Caption", "Svobodnye yacheiki"), {-550, -22, 900, 44}}}; },
       "text runs into Layer/Row/Chip"},
      {"a caption past its row's plate",
       [&](LayoutFactsTest& t) { return Texts{{caption(row(t), "Caption", "Sound"), {-650, -22, 300, 44}}}; },
       "text runs into Layer/Row/Back"},
      {"a caption on its shadow",
       [&](LayoutFactsTest& t) {
         platform::Node* r = row(t);
         // The two lines lie 4 units apart and overlap almost wholly, yet a shadow under its own
         // caption is expected to pass.
         return Texts{{caption(r, "CaptionShadow", "Sound"), {-550, -20, 300, 44}},
                      {caption(r, "Caption", "Sound"), {-550, -24, 300, 44}}};
       },
       ""},
      {"two captions on each other",
       [&](LayoutFactsTest& t) {
         platform::Node* r = row(t);
         // The first line ends at -250 and the second starts at -300, an overlap of 50 units.
         return Texts{{caption(r, "Caption", "Sound"), {-550, -22, 300, 44}},
                      {caption(r, "Value", "On"), {-300, -22, 300, 44}}};
       },
       "texts drawn on each other: Layer/Row/Caption"},
      {"a badge drawn over a picture's corner", [&](LayoutFactsTest& t) { return badge(t, true); }, ""},
      {"a badge drawn under a picture", [&](LayoutFactsTest& t) { return badge(t, false); },
       "text runs into Layer/Picture"},
      {"a text of another layer",
       [&](LayoutFactsTest& t) {
         row(t);
         platform::Node* other = t.world.Root().CreateChild("Other");
         // The same rectangle is a fault when its text belongs to the checked layer; here the text
         // hangs under another root.
         return Texts{{caption(other, "Caption", "Svobodnye yacheiki"), {-550, -22, 900, 44}}};
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"Layer", "Other"}) {
      // Only one case makes the second root, so it may be absent.
      if (platform::Node* old = world.Root().FindChild(name)) old->Destroy();
    }
    layer = world.Root().CreateChild("Layer");
    // The texts hold pointers to nodes of the current layer, so they are built after the old layer
    // is gone and used before the next one replaces it.
    const Texts texts = c.build(*this);
    const auto faults = LayoutFacts::TextCollisions(world, *layer, texts);
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      EXPECT_TRUE(Mentions(faults, c.fault)) << (faults.empty() ? "no fault" : faults.front());
    }
  }
}

}  // namespace
}  // namespace e2e
