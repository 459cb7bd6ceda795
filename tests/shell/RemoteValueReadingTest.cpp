/*
 * Checks how remote configuration text becomes values. A table feeds single texts through the
 * typed views of one value; the other tests parse whole documents into a map of texts and read two
 * JSON payloads of a fixed shape. A parser that refuses its input returns an empty result and
 * takes an `error` argument for the reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "shell/RemoteConfigDocument.h"
#include "shell/RemoteConfigValue.h"
#include "shell/RemoteJson.h"

namespace shell {
namespace {

struct ValueCase {
  std::string text;
  std::optional<std::int64_t> asLong;
  std::optional<double> asDouble;
  std::optional<bool> asBool;
};

class RemoteValueViews : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RemoteValueViews, ReadTheTextOnlyWhenItIsThatKind) {
  const ValueCase& c = GetParam();
  const RemoteConfigValue value(c.text, RemoteConfigValue::Source::Remote);
  EXPECT_EQ(value.AsString(), c.text);
  EXPECT_EQ(value.AsLong(), c.asLong);
  EXPECT_EQ(value.AsDouble(), c.asDouble);
  EXPECT_EQ(value.AsBool(), c.asBool);
}

// Surrounding spaces don't stop a number from being read, and "1" is a long, a double and true at
// once while "42" has no bool view. The two texts at the 64-bit limit expect the same double,
// because 9223372036854775807 has no exact double and rounds to 2^63; they differ in that the
// larger one has no long.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteValueViews,
    ::testing::Values(ValueCase{"42", 42, 42.0, std::nullopt}, ValueCase{" -7 ", -7, -7.0, std::nullopt},
                      ValueCase{"1", 1, 1.0, true}, ValueCase{"0", 0, 0.0, false},
                      ValueCase{"0.92", std::nullopt, 0.92, std::nullopt},
                      ValueCase{"TRUE", std::nullopt, std::nullopt, true},
                      ValueCase{"off", std::nullopt, std::nullopt, false},
                      ValueCase{"9223372036854775807", INT64_MAX, 9223372036854775807.0, std::nullopt},
                      ValueCase{"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
                      ValueCase{"12abc", std::nullopt, std::nullopt, std::nullopt},
                      ValueCase{"nan", std::nullopt, std::nullopt, std::nullopt},
                      ValueCase{"", std::nullopt, std::nullopt, std::nullopt}));

TEST(RemoteConfigDocument, KeepsEveryValueAsText) {
  std::string error;
  const auto values = RemoteConfigDocument::Parse(
      R"({"s": "text", "i": 12, "d": 0.5, "b": true, "a": [1, {"x": 2}], "o": {"k": "v"}, "n": null})", error);
  ASSERT_TRUE(values) << error;
  EXPECT_EQ(values->at("s"), "text");
  EXPECT_EQ(values->at("i"), "12");
  EXPECT_EQ(values->at("d"), "0.5");
  EXPECT_EQ(values->at("b"), "true");
  // Arrays and objects come back as compact JSON, without the spaces of the source, and the null
  // member gets no entry.
  EXPECT_EQ(values->at("a"), R"([1,{"x":2}])");
  EXPECT_EQ(values->at("o"), R"({"k":"v"})");
  EXPECT_EQ(values->count("n"), 0u);
}

TEST(RemoteConfigDocument, WhatItWritesItReadsBack) {
  // The quotes and the newline need escaping in JSON, so a writer that copied texts as they are
  // would fail here.
  const RemoteConfigDocument::Values values{{"a", "1"}, {"quote", "say \"hi\"\n"}, {"json", "[1,2]"}};
  std::string error;
  EXPECT_EQ(RemoteConfigDocument::Parse(RemoteConfigDocument::Write(values), error), values);
}

TEST(RemoteConfigDocument, RefusesDocumentsItCannotTrust) {
  // After the malformed texts come the limits: 20 nested arrays, a key of 300 characters, a value
  // that fills kMaxBytes by itself so that its key and braces go over, and bytes that aren't
  // UTF-8.
  const std::string refused[] = {
      "",
      "not json",
      "[1]",
      "\"text\"",
      R"({"a": 1,})",
      R"({"a": 1} trailing)",
      "{\"a\":" + std::string(20, '[') + std::string(20, ']') + "}",
      "{\"" + std::string(300, 'k') + "\": 1}",
      "{\"big\": \"" + std::string(RemoteConfigDocument::kMaxBytes, 'x') + "\"}",
      "{\"bad\": \"\xff\xfe\"}",
  };
  for (const auto& text : refused) {
    // Fresh for each text, so that a message from an earlier refusal can't satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(RemoteConfigDocument::Parse(text, error)) << text.substr(0, 40);
    EXPECT_FALSE(error.empty());
  }
}

TEST(RemoteJson, EventSendProbabilityIsAnObjectOfNumbers) {
  std::string error;
  const auto table = RemoteJson::ParseEventSendProbability(R"({"example_event": 0.1, "default_is_1": 1})", error);
  ASSERT_TRUE(table);
  EXPECT_FLOAT_EQ(table->at("example_event"), 0.1f);
  EXPECT_FLOAT_EQ(table->at("default_is_1"), 1.0f);
  // A quoted number and a null are refused as members: neither is converted to a probability.
  for (const char* bad : {"", "{", "[0.5]", R"({"a": "0.5"})", R"({"a": null})", "0.5"}) {
    EXPECT_FALSE(RemoteJson::ParseEventSendProbability(bad, error)) << bad;
  }
}

TEST(RemoteJson, RemotePopupFieldsMustHaveTheirTypes) {
  std::string error;
  const auto popup = RemoteJson::ParseRemotePopup(R"({"isActive": true, "title": "News", "text": "Hello"})", error);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isActive);
  EXPECT_EQ(popup->title, "News");
  EXPECT_EQ(popup->text, "Hello");
  EXPECT_FALSE(RemoteJson::ParseRemotePopup(R"({"isActive": "yes"})", error));
  EXPECT_FALSE(RemoteJson::ParseRemotePopup(R"({"title": 3})", error));
  EXPECT_FALSE(RemoteJson::ParseRemotePopup("[]", error));
}

}  // namespace
}  // namespace shell
