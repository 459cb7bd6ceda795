/*
 * Ties each remote key to a member of RemoteValues through one table, which is walked for three
 * jobs. Defaults turns the current fields into the texts to register, CopyAll reads the service's
 * texts back into the fields, and WhyUnusable tests a raw document against the same field types.
 * Each job visits the key's member pointer, so the C++ type of the field decides how a text is
 * written or read. Defaults reads the fields as they stand, so it has to run before CopyAll if it
 * is to give the starting values.
 */
#include "shell/RemoteKeys.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace shell {
namespace {

constexpr const char* kTag = "RemoteConfig";
using V = RemoteValues;

// The shortest text that reads back as the same number ("0.92", not "0.920000017").
template <typename T>
std::string NumberText(T value) {
  char text[64];
  // T stays float for float fields: widened to double first, 0.92f would print its extra digits.
  // to_chars ignores the locale and writes no terminator, so the string is built from the range up
  // to end.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::string DefaultText(const RemoteKeys::Key& key, const RemoteValues& values) {
  return std::visit(
      [&](auto field) -> std::string {
        using F = decltype(field);
        // A key with no field has no current value to print, so its table entry supplies the text:
        // "defaultRight" registers "1".
        if constexpr (std::is_same_v<F, std::monostate>) {
          return key.fixedDefault;
        } else {
          const auto& value = values.*field;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) return value;
          if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
          if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) return NumberText(value);
          // bool counts as an integral type and must be excluded here, or it would also reach
          // to_string. An int field of 10 gives "10", while a true bool has already given "true".
          if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return std::to_string(value);
        }
      },
      key.field);
}

void WrongType(const std::string& key, const char* type, const RemoteConfigValue& value) {
  // Only the first 64 bytes of the value are logged, which keeps a long JSON text from flooding
  // the log.
  platform::Log::Error(kTag, "Remote value " + key + " is not " + type + ": \"" + value.AsString().substr(0, 64) +
                                 "\"; keeping " + (value.GetSource() == RemoteConfigValue::Source::Remote
                                                       ? "the default"
                                                       : "the built-in value"));
}

// Whether a document's value can go into the field, as Copy reads it.
bool Fits(const RemoteKeys::Field& field, const nlohmann::json& json) {
  // A JSON string gives its bare content, since dump would add quotes. Both 10 and "10" therefore
  // become the text 10 and go through the same readers as in Copy.
  const RemoteConfigValue value(json.is_string() ? json.get<std::string>() : json.dump(), RemoteConfigValue::Source::Remote);
  return std::visit(
      [&](auto member) {
        using F = decltype(member);
        if constexpr (std::is_same_v<F, std::monostate>) {
          // Read by the game itself (the experiments' mapping): any plain value.
          return json.is_primitive();
        } else {
          using T = std::decay_t<decltype(V{}.*member)>;
          // Stricter than Copy, which stores whatever text it gets: an array under
          // "DisabledPlayerStaticInfoIDs" does not fit, but the string "[]" does.
          if constexpr (std::is_same_v<T, std::string>) return json.is_string();
          if constexpr (std::is_same_v<T, bool>) return value.AsBool().has_value();
          if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) return value.AsDouble().has_value();
          // The test is for a 64-bit whole number even when the field is an int, because Copy
          // reads 64 bits before narrowing.
          if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return value.AsLong().has_value();
        }
      },
      field);
}

}  // namespace

const std::vector<RemoteKeys::Key>& RemoteKeys::All() {
  // Built once, on the first call, and shared by reference afterwards. The string is the name
  // looked up in the service and in documents, and it may differ from the member: "gameLink" fills
  // gameRatingLink. A new entry here is enough to have a key registered, copied and checked.
  static const std::vector<Key> keys{
      {"prod_url", &V::prodUrl},
      {"stage_url", &V::stageUrl},
      {"forceUpdateVersion", &V::forceUpdateVersion},
      {"stagingVersion", &V::stagingVersion},
      {"gameLink", &V::gameRatingLink},
      {"showAdsLevel", &V::showAdsLevel},
      {"showRateDialog", &V::ShowRateDialog},
      {"bannerRefreshRate", &V::bannerRefreshRate},
      {"levelRewardMean", &V::levelRewardMean},
      {"timeBetweenRewarded", &V::timeBetweenRewarded},
      {"hideRewarded", &V::hideRewarded},
      {"minRewardedVidCoins", &V::minRewardedVidCoins},
      {"defaultRight", std::monostate{}, "1"},
      {"timeBetweenInterstitials", &V::TimeBetweenInterstitials},
      {"showNoAds", &V::showNoAds},
      {"showAtt", &V::showAtt},
      {"cameraTest", &V::cameraTest},
      {"RatingTestEnabled", &V::RatingTestEnabled},
      {"QualitySettings", &V::QualitySettings},
      {"DifficultyTest", &V::DifficultyTest},
      {"OnlineDisabled", &V::OnlineDisabled},
      {"OnlineRoomSize", &V::OnlineRoomSize},
      {"OnlineLobbyZoneLocked", &V::OnlineLobbyZoneLocked},
      {"OnlinePropsEnabled", &V::OnlinePropsEnabled},
      {"adNetwork", &V::adNetwork},
      {"screenSleepTime", &V::screenSleepTime},
      {"DisabledPlayerStaticInfoIDs", &V::DisabledPlayerStaticInfoIDs},
      {"showLunchNotifs", &V::showLunchNotifs},
      {"showNightNotifs", &V::showNightNotifs},
      {"showEveningNotifs", &V::showEveningNotifs},
      {"CheckRatingVersion", &V::CheckRatingVersion},
      {"shopRareDiscoveryChance", &V::shopRareDiscoveryChance},
      {"AdditionalTrophiesForWinStreak", &V::AdditionalTrophiesForWinStreak},
      {"leaderboardBotNames", &V::leaderboardBotNames},
      {"leaderboardBotMaxTrophyToMimic", &V::leaderboardBotMaxTrophyToMimic},
      {"leaderboardBotTrophyMultiplier", &V::leaderboardBotTrophyMultiplier},
      {"leaderboardBotMaxTrophyLoadoutToUse", &V::leaderboardBotMaxTrophyLoadoutToUse},
      {"OnlyFaceUserCassettes", &V::OnlyFaceUserCassettes},
      {"UseStorageForSaves", &V::UseStorageForSaves},
      {"ShowRecommendedDecks", &V::ShowRecommendedDecks},
      {"UsePinchTapes", &V::UsePinchTapes},
      {"chestRareDiscoveryChance", &V::chestRareDiscoveryChance},
      {"experimentMapping", std::monostate{}, ""},
      {"DelayAdSdkInit", &V::DelayAdSdkInit},
      {"FireChurn", &V::FireChurn},
      {"churnTest", &V::churnTest},
      {"RemotePopup", &V::RemotePopup},
      {"UseUpgradeRoad", &V::UseUpgradeRoad},
      {"AlwaysAllowAds", &V::AlwaysAllowAds},
      {"MaxAdRefetchDelay", &V::MaxAdRefetchDelay},
      {"AllowDailySpin", &V::AllowDailySpin},
      {"LogEventsToMonitoring", &V::LogEventsToMonitoring},
      {"EventSendProbabilityJson", &V::EventSendProbabilityJson},
      {"UseVekoAds", &V::UseVekoAds},
      {"AdditionalExcludedDevices", &V::AdditionalExcludedDevices},
      {"SpecialEventData", &V::SpecialEventData},
      {"PointEventData", &V::PointEventData},
      {"RemoteConfigSanityCheck", &V::SanityCheck},
  };
  return keys;
}

RemoteConfigDefaults RemoteKeys::Defaults(const RemoteValues& values) {
  RemoteConfigDefaults defaults;
  for (const Key& key : All()) defaults.emplace_back(key.name, DefaultText(key, values));
  return defaults;
}

void RemoteKeys::Copy(const IRemoteConfigService& service, const std::string& key, Field field, RemoteValues& values) {
  // Keys without a field are left to other readers, so the service is not even asked for them.
  if (std::holds_alternative<std::monostate>(field)) return;
  const RemoteConfigValue value = service.GetValue(key);
  // A key without a registered default and without a server value leaves the field alone.
  if (value.IsEmpty()) return;
  std::visit(
      [&](auto member) {
        using F = decltype(member);
        // visit compiles this lambda for every alternative, so the monostate case must be compiled
        // out although the early return already excludes it.
        if constexpr (!std::is_same_v<F, std::monostate>) {
          auto& target = values.*member;
          using T = std::decay_t<decltype(target)>;
          if constexpr (std::is_same_v<T, std::string>) {
            // Any text is accepted, including an empty one, so a string field has no wrong-type
            // case.
            target = value.AsString();
          } else if constexpr (std::is_same_v<T, bool>) {
            if (auto b = value.AsBool()) target = *b;
            else WrongType(key, "a boolean", value);
          } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
            if (auto d = value.AsDouble()) target = static_cast<T>(*d);
            else WrongType(key, "a number", value);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // A 64-bit field takes the number whole and needs its own branch, because the one
            // below narrows: there 4294967297 (2^32 + 1) is stored as 1.
            if (auto l = value.AsLong()) target = *l;
            else WrongType(key, "a whole number", value);
          } else {
            // Int keys keep the low 32 bits of the 64-bit value.
            if (auto l = value.AsLong()) target = static_cast<T>(static_cast<std::uint32_t>(*l));
            else WrongType(key, "a whole number", value);
          }
        }
      },
      field);
}

std::string RemoteKeys::WhyUnusable(std::string_view document) {
  // With exceptions switched off, malformed text gives a discarded value. That is not an object
  // either, so the next line handles both cases.
  const nlohmann::json json = nlohmann::json::parse(document, nullptr, false);
  if (!json.is_object()) return "not a JSON object";
  std::string wrong;
  std::size_t present = 0;
  for (const Key& key : All()) {
    const auto found = json.find(key.name);
    // A null counts as absent, so a document holding only nulls under known keys is reported as
    // having none of them.
    if (found == json.end() || found->is_null()) continue;
    // One fitting value makes the whole document usable; wrong values beside it are left for Copy
    // to log and skip.
    if (Fits(key.field, *found)) return "";
    // Every misfit is counted but only the first three are named. With five, the message says 5
    // keys, lists three in table order and ends with ", ...".
    if (++present <= 3) wrong += std::string(wrong.empty() ? "" : ", ") + key.name;
  }
  if (present == 0) return "none of the game's keys";
  return "each of its " + std::to_string(present) + " keys of the game has a value of the wrong type: " + wrong +
         (present > 3 ? ", ..." : "");
}

void RemoteKeys::CopyAll(const IRemoteConfigService& service, RemoteValues& values) {
  // Keys are independent: a value of the wrong type leaves its own field alone and the loop goes
  // on to the next key.
  for (const Key& key : All()) Copy(service, key.name, key.field, values);
}

}  // namespace shell
