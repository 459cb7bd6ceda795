#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Resources.h"
#include "services/localization/StringTable.h"
#include "support/RecordingSpeech.h"
#include "ui/speech/SpeechTexts.h"
#include "ui/speech/SpokenFeedback.h"

namespace ui {
namespace {

using control::Winnability;

class SpokenFeedbackTest : public testing::UiFixture {
 protected:
  SpokenFeedbackTest() {
    Settings().isSpokenFeedbackSet = true;
    spoken = world.Root().CreateChild("SpokenFeedback")->AddComponent<SpokenFeedback>(&speech, Settings());
    manager->services.windowShown = [this](platform::Node& window) { spoken->WindowOpened(window, window.Name()); };
  }

  test_support::RecordingSpeech speech;
  SpokenFeedback* spoken = nullptr;
};

struct Verdicts {
  const char* name;
  std::vector<Winnability> shown;
  std::vector<std::string> said;
};

class SpokenVerdictTest : public SpokenFeedbackTest, public ::testing::WithParamInterface<Verdicts> {};

// The mark goes back to Checking after every move; only a verdict that differs from the last one
// said is worth a word.
TEST_P(SpokenVerdictTest, AVerdictIsSaidWhenItChanges) {
  for (const Winnability verdict : GetParam().shown) spoken->VerdictShown(verdict);
  EXPECT_EQ(speech.Texts(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, SpokenVerdictTest,
    ::testing::Values(
        Verdicts{"FirstVerdict", {Winnability::Checking, Winnability::Winnable}, {"This game can be won"}},
        Verdicts{"SameAfterEachMove",
                 {Winnability::Winnable, Winnability::Checking, Winnability::Winnable, Winnability::Checking,
                  Winnability::Winnable},
                 {"This game can be won"}},
        Verdicts{"LostByAMoveThenUndone",
                 {Winnability::Winnable, Winnability::Checking, Winnability::LostByMove, Winnability::Checking,
                  Winnability::Winnable},
                 {"This game can be won", "The last move lost the game; undo it to win", "This game can be won"}},
        Verdicts{"NoWinAndGaveUp",
                 {Winnability::Lost, Winnability::Unknown},
                 {"No win is possible from here", "The check could not tell whether this game can be won"}},
        Verdicts{"OnlyChecking", {Winnability::Checking, Winnability::Checking}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window that tells something is said whole, its title first, each caption once (a button's
// shadow repeats it); another window by its title, once its texts are in place.
TEST_F(SpokenFeedbackTest, AWindowIsSaidOnTheFrameAfterItOpens) {
  manager->ShowDialog("CAN'T SAVE", "Your progress can't be saved just now.", {ResultButtonData("OK", 0, [] {})});
  EXPECT_TRUE(speech.said.empty()) << "said before the window's texts are in place";
  host.Advance(0.05);
  ASSERT_EQ(speech.said.size(), 1u);
  EXPECT_EQ(speech.Last(), "CAN'T SAVE. Your progress can't be saved just now. OK");

  manager->Close();
  host.Advance(0.5);
  manager->ShowSettings();
  host.Advance(0.05);
  EXPECT_EQ(speech.Last(), "SETTINGS");
}

TEST_F(SpokenFeedbackTest, SwitchedOffItSaysNothing) {
  Settings().isSpokenFeedbackSet = false;
  spoken->VerdictShown(Winnability::Winnable);
  spoken->MoveRefused();
  spoken->Counters(3, 65, 120);
  manager->ShowSettings();
  host.Advance(0.05);
  EXPECT_TRUE(speech.said.empty()) << speech.Last();

  Settings().isSpokenFeedbackSet = true;
  spoken->Counters(3, 65, 120);
  EXPECT_EQ(speech.Last(), "Moves: 3. Time: 1 minutes 5 seconds. Score: 120.");
}

// The English table holds every text of spoken feedback as the code writes it, so a translation
// (checked against the English table elsewhere) can't miss one.
TEST(SpeechTextsTest, TheEnglishTableHoldsEveryTextAsTheCodeWritesIt) {
  platform::Resources resources;
  std::string error;
  const auto table = services::localization::StringTable::Parse(resources.Text("localization/en.xml"), error);
  ASSERT_TRUE(table) << error;
  std::map<std::string, int> tags;
  for (const auto& text : speech_texts::All()) {
    SCOPED_TRACE(text.tag);
    EXPECT_EQ(++tags[text.tag], 1) << "listed twice";
    const auto found = table->Find(text.tag);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, text.text);
  }
}

}  // namespace
}  // namespace ui
