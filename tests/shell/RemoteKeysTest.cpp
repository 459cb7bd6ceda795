/*
 * Checks how the game's configuration keys are tied to the fields of RemoteValues: fields written
 * out as default texts, service values read into typed fields, and a JSON document judged by
 * whether the game can read a value from it. FixedService answers from a map, so CopyAll runs
 * without network or waiting. A fresh RemoteValues supplies the defaults, and its fields keep
 * those values where the service has none.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/RemoteKeys.h"

namespace shell {
namespace {

// Values by key, as an activated configuration hands them out.
class FixedService : public IRemoteConfigService {
 public:
  explicit FixedService(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  RemoteConfigTask SetDefaultsAsync(const RemoteConfigDefaults&) override { return RemoteConfigTask::Done({}); }
  RemoteConfigTask FetchAsync(std::chrono::seconds) override { return RemoteConfigTask::Done({}); }
  RemoteConfigTask ActivateAsync() override { return RemoteConfigTask::Done({}); }
  // A missing key gives a default-constructed value, the empty answer on which CopyAll leaves a
  // field as it was.
  RemoteConfigValue GetValue(const std::string& key) const override {
    auto found = values_.find(key);
    return found == values_.end() ? RemoteConfigValue()
                                  : RemoteConfigValue(found->second, RemoteConfigValue::Source::Remote);
  }
  FetchInfo Info() const override { return {}; }

 private:
  std::map<std::string, std::string> values_;
};

TEST(RemoteKeys, TheDefaultsTableInRegistrationOrder) {
  const RemoteConfigDefaults defaults = RemoteKeys::Defaults(RemoteValues{});
  // Adding or removing a key changes this count, and may shift the positions checked below.
  ASSERT_EQ(defaults.size(), 58u);
  EXPECT_EQ(defaults.front().first, "prod_url");
  EXPECT_EQ(defaults[2], (std::pair<std::string, std::string>{"forceUpdateVersion", "0"}));
  EXPECT_EQ(defaults[12], (std::pair<std::string, std::string>{"defaultRight", "1"}));
  EXPECT_EQ(defaults.back(), (std::pair<std::string, std::string>{"RemoteConfigSanityCheck", "99"}));
  // Looked up by key from here on, where order no longer matters; at() throws if a key is absent.
  const std::map<std::string, std::string> byKey(defaults.begin(), defaults.end());
  EXPECT_EQ(byKey.at("showNoAds"), "false");
  EXPECT_EQ(byKey.at("leaderboardBotTrophyMultiplier"), "0.92");
  EXPECT_EQ(byKey.at("UsePinchTapes"), "true");
  EXPECT_EQ(byKey.at("experimentMapping"), "");
  EXPECT_EQ(byKey.at("EventSendProbabilityJson"), "{\"example_event\": 0.1, \"default_is_1\": 1}");
  EXPECT_EQ(byKey.at("screenSleepTime"), "-1");
}

TEST(RemoteKeys, EachTypeReadsItsViewOfTheValue) {
  RemoteValues values;
  // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The same text goes to an int key and a
  // 64-bit key to show the difference.
  RemoteKeys::CopyAll(FixedService({{"showAdsLevel", "4294967297"},
                                    {"showRateDialog", "4294967297"},
                                    {"shopRareDiscoveryChance", "0.5"},
                                    {"UseVekoAds", "1"},
                                    {"stagingVersion", "2.0-beta"},
                                    {"forceUpdateVersion", "1.5"}}),
                      values);
  // Int keys keep the low 32 bits; the 64-bit one keeps all.
  EXPECT_EQ(values.showAdsLevel, 1);
  // The field is spelled with a capital, unlike its key "showRateDialog"; the two names need not
  // match.
  EXPECT_EQ(values.ShowRateDialog, 4294967297LL);
  EXPECT_FLOAT_EQ(values.shopRareDiscoveryChance, 0.5f);
  EXPECT_TRUE(values.UseVekoAds);
  EXPECT_EQ(values.stagingVersion, "2.0-beta");
  EXPECT_DOUBLE_EQ(values.forceUpdateVersion, 1.5);
  // Keys without a value leave their fields.
  EXPECT_EQ(values.bannerRefreshRate, 30);
}

// A document is used only when it gives the game at least one value it can read; the text of a
// text field must be a JSON string.
TEST(RemoteKeys, ADocumentIsUsableWhenOneOfTheGamesValuesFitsItsField) {
  // One readable value is enough: "lots" spoils showAdsLevel, yet the row with CheckRatingVersion
  // set to false passes. Unknown keys, nulls and a top-level array count for nothing, and a text
  // field refuses the numbers 5 and 2.5.
  const struct {
    const char* document;
    bool usable;
  } cases[] = {
      {R"({"showAdsLevel": 25})", true},
      {R"({"showAdsLevel": "25"})", true},
      {R"({"showAdsLevel": "lots", "UseVekoAds": "maybe", "forceUpdateVersion": [1], "prod_url": 5})", false},
      {R"({"showAdsLevel": "lots", "CheckRatingVersion": false})", true},
      {R"({"gameLink": {"url": "x"}, "stagingVersion": 2.5})", false},
      {R"({"gameLink": "appstream://x"})", true},
      {R"({"experimentMapping": "[]"})", true},
      {R"({"unknown": 1, "showAdsLevel": null})", false},
      {R"({})", false},
      {R"([1, 2])", false},
  };
  for (const auto& c : cases) {
    // An empty string means usable; otherwise the string holds the reason.
    const std::string why = RemoteKeys::WhyUnusable(c.document);
    EXPECT_EQ(why.empty(), c.usable) << c.document << ": " << why;
  }
  // The reason names the key that failed to read.
  EXPECT_NE(RemoteKeys::WhyUnusable(R"({"showAdsLevel": "lots"})").find("showAdsLevel"), std::string::npos);
}

}  // namespace
}  // namespace shell
