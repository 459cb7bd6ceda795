/*
 * Checks that ParseBoundedJson accepts text within its limits on nesting and length, and answers
 * text that is too deep, too long or malformed with a discarded value.
 */
#include "platform/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Nested(2, '[', ']') gives "[[]]".
std::string Nested(int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); }

TEST(BoundedJsonTest, RefusesTextDeeperOrLongerThanItsBounds) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  // The depth limit is met from both sides, 64 levels passing and 65 failing. The overlong text is
  // a single valid string of 5 * 2^20 characters, so only its length can be the reason to refuse
  // it.
  const Case cases[] = {
      {"arrays at the limit", Nested(64, '[', ']'), true},
      {"arrays past the limit", Nested(65, '[', ']'), false},
      {"objects past the limit", [] {
         std::string t;
         for (int i = 0; i < 65; ++i) t += "{\"k\":";
         return t + "0" + std::string(65, '}');
       }(), false},
      // Brackets inside strings, escaped quotes included, are text, not nesting.
      {"brackets in a string", "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]", true},
      {"longer than allowed", "\"" + std::string(5u << 20, 'x') + "\"", false},
      {"not json", "{\"a\":", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!ParseBoundedJson(c.text).is_discarded(), c.accepted);
  }
}

}  // namespace
}  // namespace platform
