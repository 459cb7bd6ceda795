/*
 * Tests how StringTable::Parse turns XML text into a table of tags and texts, all from strings
 * held in the tests. Parse gives either a table or nothing, and in the second case puts the reason
 * into the error string. One faulty entry is enough to refuse the whole table, so callers never
 * get half of one.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/localization/StringTable.h"

namespace services::localization {
namespace {

TEST(StringTableTest, ReadsEveryStringEntryOfTheRootInOrderAndIgnoresTheRest) {
  std::string error;
  const auto table = StringTable::Parse(R"(<anyRoot>
      <string name="txtOK" text="OK"/>
      <note name="txtIgnored" text="not an entry"/>
      <string name="txtMoves" text="Moves: {0}"/>
      <group><string name="txtNested" text="not a child of the root"/></group>
    </anyRoot>)",
                                        error);
  ASSERT_TRUE(table) << error;
  // Of the four named elements two count: the note has another element name, and txtNested is a
  // grandchild of the root.
  EXPECT_EQ(table->Entries().size(), 2u);
  EXPECT_EQ(table->Find("txtOK"), "OK");
  EXPECT_EQ(table->Find("txtMoves"), "Moves: {0}");
  EXPECT_FALSE(table->Find("txtIgnored"));
  EXPECT_FALSE(table->Find("txtNested"));
}

TEST(StringTableTest, RefusesTablesThatCanNotBeTrusted) {
  struct Case {
    const char* name;
    std::string xml;
    const char* reason;
  };
  // Each reason is a fragment of the expected message. The last text exceeds the limit by the 7
  // characters of its tags, as the blanks alone fill kMaxBytes.
  const Case cases[] = {
      {"not XML", "txtOK = OK", "not XML"},
      {"unclosed", "<s><string name=\"a\" text=\"b\">", "not XML"},
      {"empty", "", "not XML"},
      {"duplicate tag", "<s><string name=\"a\" text=\"1\"/><string name=\"a\" text=\"2\"/></s>", "defined twice"},
      {"entry without name", "<s><string text=\"1\"/></s>", "has no name"},
      {"entry without text", "<s><string name=\"a\"/></s>", "has no text"},
      {"too large", "<s>" + std::string(StringTable::kMaxBytes, ' ') + "</s>", "larger than"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so a message from the case before can not satisfy the check.
    std::string error;
    EXPECT_FALSE(StringTable::Parse(c.xml, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(StringTableTest, KeepsMarkupAndPlaceholdersOfTheText) {
  std::string error;
  const auto table = StringTable::Parse(
      R"(<s><string name="t" text="With {0} free cells &lt;color=green&gt;move {1}&lt;/color&gt; &amp; more"/></s>)", error);
  ASSERT_TRUE(table) << error;
  // The XML reader turns &lt;, &gt; and &amp; back into characters, so the colour tags arrive as
  // plain text, while {0} and {1} stay unfilled.
  EXPECT_EQ(table->Find("t"), "With {0} free cells <color=green>move {1}</color> & more");
}

}  // namespace
}  // namespace services::localization
