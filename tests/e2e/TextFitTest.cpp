// Every screen of the gallery laid out in every language, at every gallery size and for both
// hands: no text may come out wider than its box (or, broken into lines, taller), stand past the
// sides of the control it labels, or run into anything else of its window (a button, a switch, a
// picture, another text). The renderer fits and lays the texts out as it would to draw them,
// without painting pixels. For each language and orientation one size is drawn too, and its
// pictures kept for a look: the one with the fewest pixels to a canvas unit (1280x800 lying, the
// portrait one upright), where the rounding of sizes to whole pixels weighs most; there the texts
// must lie where the drawing put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "control/GameHistory.h"
#include "game/driver/LayoutFacts.h"
#include "game/driver/WindowGallery.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizationManager.h"

namespace e2e {
namespace {

using game::LayoutFacts;
using game::WindowGallery;
using services::localization::LocalizationManager;

struct FitCase {
  std::string code;
  WindowGallery::Shape shape;
  bool leftHanded = false;
  bool drawn = false;
};

std::vector<FitCase> Cases() {
  std::vector<FitCase> cases;
  for (const char* code : {"EN", "ES", "FR", "DE", "IT", "PT", "RU", "HI"}) {
    for (const auto& shape : WindowGallery::Shapes()) {
      const bool drawnShape = shape.name == "1280x800" || shape.height > shape.width;
      for (const bool left : {false, true}) cases.push_back({code, shape, left, drawnShape && !left});
    }
  }
  return cases;
}

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The texts of a drawn frame against the same frame laid out without drawing.
void ExpectSameTexts(const std::vector<backends::Renderer::DrawnText>& drawn,
                     const std::vector<backends::Renderer::DrawnText>& laidOut, const std::string& screen) {
  ASSERT_EQ(drawn.size(), laidOut.size()) << screen << ": texts drawn and laid out";
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const backends::PaintedText& a = drawn[i].painted;
    const backends::PaintedText& b = laidOut[i].painted;
    EXPECT_TRUE(drawn[i].node == laidOut[i].node && SameRect(a.box, b.box) && SameRect(a.ink, b.ink) &&
                a.lineHeight == b.lineHeight && a.askedHeight == b.askedHeight && a.lines == b.lines)
        << screen << ": " << LayoutFacts::PathOf(*drawn[i].node) << " is laid out apart from where it was drawn";
  }
}

std::string CaseName(const FitCase& c) { return c.code + "_" + c.shape.name + (c.leftHanded ? "_left" : "_right"); }

void PrintTo(const FitCase& c, std::ostream* out) { *out << CaseName(c); }

class TextFitTest : public GameFixture, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override {
    // The world sees what the window shows it: a 16:10 window has bars above and below.
    OpenAs(GetParam().shape.Stage(), GetParam().leftHanded, 617);
    KeepWideGames();
    auto* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& language : manager->allLocalizedLanaguages) {
      if (language.languageCode == GetParam().code) manager->SetLocalizedLanguage(language);
    }
    ASSERT_TRUE(manager->currentLanaguage);
    ASSERT_EQ(manager->currentLanaguage->languageCode, GetParam().code);
    world->Advance(0.1);
  }

  // Games whose rows and bests take the most room: long deal numbers, a day, every result, a
  // time past the hour, so the history page has its widest texts to fit.
  void KeepWideGames() {
    control::GameHistory history(store);
    const std::pair<control::GameRecord::Result, const char*> kinds[] = {
        {control::GameRecord::Result::Won, ""}, {control::GameRecord::Result::Solved, ""},
        {control::GameRecord::Result::Won, "2027-01-04"}, {control::GameRecord::Result::Lost, "2027-12-28"}};
    int n = 0;
    for (const auto& [result, day] : kinds) {
      control::GameRecord game;
      game.deal = 1000000 - n;
      game.daily = day;
      game.result = result;
      game.seconds = 3725 + n;
      game.moves = 1288 + n;
      game.score = 10488 + n;
      game.moveList = "";
      // The lost one names its losing move, a run of many cards onto a column.
      if (result == control::GameRecord::Result::Lost) {
        game.losingMove = control::LosingMove{{solver::Place::Column(7), solver::Place::Column(0), 5}, 48, 1288};
      }
      history.Append(game);
      ++n;
    }
  }

  // A node's rect on the screen, pixels.
  SDL_FRect ScreenRect(const platform::Node& node) const {
    const platform::Rect r = node.WorldRect();
    const platform::Vec2 a = world->CanvasToScreen({r.Left(), r.Top()});
    const platform::Vec2 b = world->CanvasToScreen({r.Right(), r.Bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // The control a text labels: the nearest node above it that draws something.
  static const platform::Node* ControlOf(const platform::Node& text) {
    for (const platform::Node* node = text.Parent(); node != nullptr; node = node->Parent()) {
      if (node->GetDrawable() != nullptr) return node;
    }
    return nullptr;
  }

  // The texts of the last frame with their lines in canvas units.
  std::vector<LayoutFacts::DrawnText> DrawnTexts() const {
    std::vector<LayoutFacts::DrawnText> texts;
    for (const auto& drawn : host->GetRenderer().LastTexts()) {
      const SDL_FRect& ink = drawn.painted.ink;
      if (ink.w <= 0) continue;
      const platform::Vec2 a = world->ScreenToCanvas({ink.x, ink.y});
      const platform::Vec2 b = world->ScreenToCanvas({ink.x + ink.w, ink.y + ink.h});
      texts.push_back({drawn.node, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}});
    }
    return texts;
  }

  void CheckTexts(const std::string& screen) {
    constexpr float kSlack = 2.0f;  // pixels: the rounding of edges
    for (const auto& drawn : host->GetRenderer().LastTexts()) {
      const backends::PaintedText& p = drawn.painted;
      if (p.ink.w <= 0) continue;
      const std::string path = LayoutFacts::PathOf(*drawn.node);
      const std::string text = static_cast<const platform::Text*>(drawn.node->GetDrawable())->String();
      EXPECT_FALSE(p.Overflows()) << screen << ": " << path << " \"" << text << "\" takes " << p.ink.w << "x" << p.ink.h
                                  << " px in a box of " << p.box.w << "x" << p.box.h;
      const platform::Node* control = ControlOf(*drawn.node);
      if (control == nullptr) continue;
      const SDL_FRect c = ScreenRect(*control);
      EXPECT_TRUE(p.ink.x >= c.x - kSlack && p.ink.x + p.ink.w <= c.x + c.w + kSlack)
          << screen << ": " << path << " \"" << text << "\" spans x " << p.ink.x << " to " << p.ink.x + p.ink.w
          << " past its control " << LayoutFacts::PathOf(*control) << " (" << c.x << " to " << c.x + c.w << ")";
    }
  }
};

TEST_P(TextFitTest, NoTextOverflowsItsControlOnAnyScreen) {
  const auto folder = OutputPath("languages") / CaseName(GetParam());
  if (GetParam().drawn) std::filesystem::create_directories(folder);
  for (const WindowGallery::Entry& entry : WindowGallery::Entries()) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.open(*app, *driver)) << "no way to " << entry.name;
    if (GetParam().drawn) {
      host->Render();
      EXPECT_TRUE(host->SavePng(folder / (entry.name + ".png")));
      const std::vector<backends::Renderer::DrawnText> drawn = host->GetRenderer().LastTexts();
      host->LayOutTexts();
      ExpectSameTexts(drawn, host->GetRenderer().LastTexts(), entry.name);
    } else {
      host->LayOutTexts();
    }
    CheckTexts(entry.name);
    const auto texts = DrawnTexts();
    for (const platform::Node* layer : LayoutFacts::ReachableLayers(*app)) {
      if (!layer) continue;
      for (const std::string& fault : LayoutFacts::TextCollisions(*world, *layer, texts)) {
        ADD_FAILURE() << entry.name << ": " << fault;
      }
    }
    WindowGallery::Dismiss(*app, *driver);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace e2e
