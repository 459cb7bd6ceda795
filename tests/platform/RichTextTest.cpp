#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/RichText.h"

namespace platform {
namespace {

const Color kBase = Color::White();
const Color kRed = Color::FromHex(0xff0000);
const Color kGreen = Color::FromHex(0x00ff00);

TEST(RichTextTest, ParsesColourTagsIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
      {"<color=#00ff0080>half</color>", {{"half", Color::FromRgba8(0, 255, 0, 128)}}},
      {"<color=red>x</color>", {{"x", kRed}}},
      {"<color=RED>x</color>", {{"x", kRed}}},
      {"<color=\"red\">x</color>", {{"x", kRed}}},
      // nested: the inner colour ends and the outer one resumes
      {"<color=red>a<color=#00FF00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
      // unclosed: colours to the end
      {"x<color=red>y", {{"x", kBase}, {"y", kRed}}},
      // same colour twice in a row merges; empty runs vanish
      {"<color=red>a</color><color=#ff0000>b</color><color=red></color>", {{"ab", kRed}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
}

TEST(RichTextTest, MalformedMarkupStaysAsText) {
  const char* cases[] = {
      "a</color>b",          // stray close
      "<color=nocolour>x",   // unknown name
      "<color=#12345>x",     // wrong digit count
      "<color=#GG0000>x",    // not hex
      "<color=red",          // no closing bracket
      "1 < 2 <b>bold</b>",   // other tags are not ours
  };
  for (const char* text : cases) {
    EXPECT_EQ(ParseRichText(text, kBase), (std::vector<TextRun>{{text, kBase}})) << text;
  }
}

TEST(RichTextTest, StripLeavesTheVisibleText) {
  EXPECT_EQ(StripRichText("Score: <color=#FFD700>120</color> points"), "Score: 120 points");
}

}  // namespace
}  // namespace platform
