// The screens in every language keep the order of sizes and weights the English ones have: a
// text made bold is drawn bold, and a translation longer than the English does not shrink its
// label visibly below its neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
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

// What one text of a screen looks like once drawn.
struct Look {
  bool bold = false;
  float fitted = 1.0f;  // the size drawn over the size asked
  std::string text;
  bool wraps = false;
};

class TextHierarchyTest : public GameFixture, public ::testing::WithParamInterface<WindowGallery::Shape> {
 protected:
  void Choose(const std::string& code) {
    auto* manager = LocalizationManager::instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& language : manager->allLocalizedLanaguages) {
      if (language.languageCode == code) manager->SetLocalizedLanguage(language);
    }
    ASSERT_EQ(manager->currentLanaguage->languageCode, code);
    world->Advance(0.1);
  }

  // The texts of a screen by their path.
  std::map<std::string, Look> Looks(const WindowGallery::Entry& entry) {
    std::map<std::string, Look> looks;
    if (!entry.open(*app, *driver)) {
      ADD_FAILURE() << "no way to " << entry.name;
      return looks;
    }
    host->Render();
    for (const auto& drawn : host->GetRenderer().LastTexts()) {
      const backends::PaintedText& p = drawn.painted;
      if (p.ink.w <= 0 || p.askedHeight <= 0) continue;
      const auto* text = static_cast<const platform::Text*>(drawn.node->GetDrawable());
      Look look{text->Bold(), static_cast<float>(p.lineHeight) / static_cast<float>(p.askedHeight),
                text->String(), text->Wrap()};
      looks[LayoutFacts::PathOf(*drawn.node)] = look;
    }
    WindowGallery::Dismiss(*app, *driver);
    return looks;
  }
};

// A label that shrinks to fit a long translation shows smaller than its neighbours past this.
constexpr float kVisiblyShrunk = 0.85f;

TEST_P(TextHierarchyTest, EveryLanguageKeepsTheWeightsAndSizesOfTheEnglishScreens) {
  OpenAs(GetParam().Stage(), false, 617);
  std::map<std::string, std::map<std::string, Look>> english;
  for (const WindowGallery::Entry& entry : WindowGallery::Entries()) english[entry.name] = Looks(entry);
  for (const char* code : {"EN", "ES", "FR", "DE", "IT", "PT", "RU", "HI"}) {
    Choose(code);
    for (const WindowGallery::Entry& entry : WindowGallery::Entries()) {
      SCOPED_TRACE(std::string(code) + " " + entry.name);
      for (const auto& [path, look] : Looks(entry)) {
        if (!look.wraps) {
          EXPECT_GE(look.fitted, kVisiblyShrunk) << path << " \"" << look.text << "\" is drawn at " << look.fitted
                                                 << " of its size";
        }
        const auto it = english[entry.name].find(path);
        if (it == english[entry.name].end()) continue;
        EXPECT_EQ(look.bold, it->second.bold) << path << " \"" << look.text << "\" lost the weight of \""
                                              << it->second.text << '"';
      }
      if (std::string(code) == "HI" && entry.name == "Statistics") {
        EXPECT_TRUE(host->SavePng(OutputPath("windows") / ("statistics_hindi_" + GetParam().name + ".png")));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextHierarchyTest, ::testing::ValuesIn(WindowGallery::Shapes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
