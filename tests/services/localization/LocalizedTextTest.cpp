#include "LocalizationFixture.h"

#include <set>

#include "platform/Random.h"
#include "platform/scene/Text.h"
#include "services/localization/LocalizedText.h"

namespace services::localization {
namespace {

class LocalizedTextTest : public LocalizationFixture {
 protected:
  // A text element as a window builds one: its scene text, then its localization.
  LocalizedText& Element(const std::string& sceneText, LocalizationBase base, platform::Text** text = nullptr) {
    platform::Node* node = world.Root().CreateChild("label" + std::to_string(++count));
    auto* t = node->AddComponent<platform::Text>(sceneText);
    // Bold starts out on, so a text found without it later must have been changed by the language.
    t->SetBold(true);
    if (text) *text = t;
    return *node->AddComponent<LocalizedText>(std::move(base));
  }
  static LocalizationBase Tagged(const std::string& tag, int formatValues = 0) {
    LocalizationBase base;
    base.txtTag = tag;
    // Makes room for the given number of values, all empty: Tagged("txtMoves", 1) has one slot for
    // {0}.
    base.formattedValues.resize(static_cast<std::size_t>(formatValues));
    return base;
  }
  int count = 0;
};

TEST_F(LocalizedTextTest, ShowsItsTagsTextOnceTheLanguageIsKnownAndFollowsChanges) {
  platform::Text* text = nullptr;
  Element("New Game", Tagged("txtNewGame"), &text);
  StartManager();
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "New Game");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Neues Spiel");
  // The font comes from the German entry of the catalogue. The switch to Hindi below has to take
  // it away again, not leave it from the language before.
  EXPECT_EQ(text->Font(), "DejaVuSerif");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[2]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "पि");  // a shaping renderer: no correction
  EXPECT_FALSE(text->Bold());        // Hindi turns bold off
  EXPECT_EQ(text->Font(), "");       // and has no font of its own here
}

TEST_F(LocalizedTextTest, ALabelWithAValueWrittenByCodeShowsTheLanguagesTextWithTheValue) {
  prefs.SetString(kKey, "DE");
  StartManager();
  platform::Text* text = nullptr;
  Element("Moves: {0}", Tagged("txtMoves", 1), &text);
  world.Advance(0.05);
  // Code writes the English form. Matched against the scene text "Moves: {0}" it yields the value
  // 12, which then fills the German "Züge: {0}".
  text->SetString("Moves: 12");
  EXPECT_EQ(text->String(), "Züge: 12");
  // The element now shows German, but a new write must still be matched against the English
  // pattern, or 13 would not be recognised.
  text->SetString("Moves: 13");
  EXPECT_EQ(text->String(), "Züge: 13");
}

// A label whose text the code chooses by tag: worded in the language of now, worded again when
// the language changes (the values kept), and no longer once the code writes the label itself.
TEST_F(LocalizedTextTest, ATextChosenByTagIsWordedAgainInEachLanguageUntilTheCodeWritesTheLabel) {
  StartManager();
  platform::Node* node = world.Root().CreateChild("chosen");
  auto* text = node->AddComponent<platform::Text>("");
  LocalizedText* element = LocalizedText::Chosen(*text);
  EXPECT_EQ(LocalizedText::Chosen(*text), element) << "one element per label";
  world.Advance(0.05);
  element->ShowTagged({"txtMoves", "Moves: {0}"}, {"12"});
  EXPECT_EQ(text->String(), "Moves: 12");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Züge: 12");
  // Words made of several tagged texts are remade whole.
  element->ShowWords([] { return Translate({"txtNewGame", "New Game"}) + " / " + Translate({"txtOK", "OK"}); });
  EXPECT_EQ(text->String(), "Neues Spiel / OK");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[0]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "New Game / OK");
  text->SetString("Moves: 3");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Moves: 3") << "the code's own text is not read back as a tag";
}

TEST_F(LocalizedTextTest, AnUnknownCodeTextIsShownUntranslatedFromThenOn) {
  StartManager();
  platform::Text* text = nullptr;
  auto& element = Element("New Game", Tagged("txtNewGame"), &text);
  world.Advance(0.05);
  text->SetString("Deal 617");
  EXPECT_EQ(text->String(), "Deal 617");
  // The tag itself is replaced by the skip mark, so the language change below finds nothing to
  // translate and leaves the number alone.
  EXPECT_EQ(element.localization.txtTag, LocalizationBase::SKIP_TRANSLATION);
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Deal 617");
}

TEST_F(LocalizedTextTest, AHiddenElementCatchesUpWhenShownAgain) {
  StartManager();
  platform::Text* text = nullptr;
  auto& element = Element("New Game", Tagged("txtNewGame"), &text);
  world.Advance(0.05);
  element.GetNode().SetActive(false);
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  // The change passes a hidden element by, so it still holds the old language's text until it is
  // active again.
  EXPECT_EQ(text->String(), "New Game");
  element.GetNode().SetActive(true);
  world.Advance(0.02);
  EXPECT_EQ(text->String(), "Neues Spiel");
}

TEST_F(LocalizedTextTest, RandomTagsDrawFromTheInjectedSource) {
  WriteTable("en", {{"tip1", "One"}, {"tip2", "Two"}, {"tip3", "Three"}});
  StartManager();
  std::vector<std::string> seen;
  // Fixed seeds make the draws the same in each run, so the check for variety below can not fail
  // by chance.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    platform::Random random(seed);
    LocalizationBase base = Tagged("tip1");
    base.randomTxtTags = {"tip1", "tip2", "tip3"};
    platform::Text* text = nullptr;
    auto& element = Element("", base, &text);
    element.SetRandom(&random);
    world.Advance(0.02);
    seen.push_back(text->String());
  }
  for (const auto& s : seen) EXPECT_TRUE(s == "One" || s == "Two" || s == "Three") << s;
  // More than one distinct text shows that the draw is used; an element that kept to its own tag
  // would show "One" eight times.
  EXPECT_GT(std::set<std::string>(seen.begin(), seen.end()).size(), 1u);
}

TEST_F(LocalizedTextTest, PunctuationCaseAndSwitchedOffElements) {
  StartManager();
  // Both rules apply to the translated text: "New Game" gains the "!" and is raised to "NEW
  // GAME!".
  LocalizationBase shout = Tagged("txtNewGame");
  shout.punctuation = "!";
  shout.forceUppercase = true;
  platform::Text* loud = nullptr;
  Element("New Game", shout, &loud);
  LocalizationBase ignored = Tagged("txtNewGame");
  ignored.LocalizationIgnored = true;
  platform::Text* kept = nullptr;
  Element("Scene text", ignored, &kept);
  platform::Text* untagged = nullptr;
  // Without a tag there is nothing to look up, so whatever the code writes is shown unchanged.
  Element("No tag", LocalizationBase{}, &untagged);
  world.Advance(0.05);
  EXPECT_EQ(loud->String(), "NEW GAME!");
  EXPECT_EQ(kept->String(), "Scene text");
  untagged->SetString("Written");
  EXPECT_EQ(untagged->String(), "Written");
}

TEST_F(LocalizedTextTest, WithLocalizationOffElementsKeepTheirSceneTextWithItsValues) {
  WriteCatalogue(R"({"useLocalization": false})");
  StartManager();
  platform::Text* text = nullptr;
  auto& element = Element("Moves: {0}", Tagged("txtMoves", 1), &text);
  // With localization off the scene text serves as the pattern, so {0} in "Moves: {0}" becomes 7.
  element.SetFormatValues({"7"});
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Moves: 7");
}

// A label the game code writes, knowing its texts by tag: what the code writes last is what it
// shows, in the language of the moment, whether written before the manager started or after.
TEST_F(LocalizedTextTest, ACodeWrittenLabelShowsTheLanguagesFormOfWhatTheCodeWroteLast) {
  WriteTable("en", {{"txtMoves", "Moves: {0}"}, {"txtSpan", "{0} of {1} cards"}, {"txtNewGame", "New Game"}});
  // German turns the two values round: "3 of 52 cards" gives {0} = 3 and {1} = 52, shown as "52
  // Karten, davon 3". Filling by order of appearance would swap them.
  WriteTable("de", {{"txtMoves", "Züge: {0}"}, {"txtSpan", "{1} Karten, davon {0}"}, {"txtNewGame", "Neues Spiel"}});
  LocalizationBase base;
  base.txtTag = "txtMoves";
  base.alwaysLocalizeOnSet = true;
  // The patterns by which a written text is recognised. A match may belong to another tag than
  // txtTag, as "New Game" does below.
  base.additionalTags = {{"txtMoves", "Moves: {0}"}, {"txtSpan", "{0} of {1} cards"}, {"txtNewGame", "New Game"}};
  platform::Text* text = nullptr;
  Element("", base, &text);
  text->SetString("3 of 52 cards");  // before the manager knows a language
  prefs.SetString(kKey, "DE");
  StartManager();
  EXPECT_EQ(text->String(), "52 Karten, davon 3");
  struct Case {
    const char* written;
    const char* shown;
  };
  // A written text has to match a whole pattern with a value for each placeholder; "of 52 cards"
  // lacks the one for {0} and is shown as written.
  const Case cases[] = {
      {"Moves: 12", "Züge: 12"},
      {"New Game", "Neues Spiel"},
      {" New Game  ", " Neues Spiel  "},  // the code's padding stays around the translation
      {"Moves: ", "Moves: "},        // a placeholder left without a value is not that text
      {"New Game!", "New Game!"},     // nor is a text that only contains it
      {"617", "617"},                 // a number the game writes stays as written
      {"", ""},                       // and an emptied label stays empty
      {"of 52 cards", "of 52 cards"},
  };
  // All cases go through the same label in turn, so each one also shows that nothing of the text
  // before it lingers.
  for (const auto& c : cases) {
    text->SetString(c.written);
    EXPECT_EQ(text->String(), c.shown) << c.written;
  }
  // The language change works from the last written text: "Moves: 4" was shown as "Züge: 4" and
  // has to return to English with its value. The plain 617 below must survive a change untouched.
  text->SetString("Moves: 4");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[0]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "Moves: 4");
  text->SetString("617");
  manager->SetLocalizedLanguage(manager->allLocalizedLanaguages[1]);
  world.Advance(0.05);
  EXPECT_EQ(text->String(), "617");
}

}  // namespace
}  // namespace services::localization
