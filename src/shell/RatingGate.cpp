#include "shell/RatingGate.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace StandardModules {

namespace {

// A stored whole number; nothing when the text is not one.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RatingGate::RatingGate(platform::IPrefStore& store, TrustedClock now, SettingsSource settings)
    : store_(store), now_(std::move(now)), settings_(std::move(settings)) {
  UpdateRateParms();
}

void RatingGate::UpdateRateParms() {
  const Settings settings = settings_();
  minCount = settings.minCount;
  version = settings.version;
}

TickTime RatingGate::Now() const { return std::chrono::floor<Ticks>(now_()); }

bool RatingGate::Decide(bool open, const std::string& why) const {
  if (debug) platform::Log::Info(kTag, (open ? "may ask for a review: " : "no review prompt: ") + why);
  return open;
}

bool RatingGate::Check() {
  if (store_.GetString(Key(".disabled"), "false") == "true") return Decide(false, "the player turned prompts off");
  if (settings_().checkRatingVersion && store_.GetString(Key(".version"), "") == version) {
    return Decide(false, "version " + version + " is rated already");
  }
  // A damaged count starts again rather than stopping the gate for good.
  std::int64_t count = ParseInt64(store_.GetString(Key(".count"), "0")).value_or(0);
  if (count < std::numeric_limits<std::int64_t>::max()) ++count;
  store_.SetString(Key(".count"), std::to_string(count));
  if (count < minCount) {
    return Decide(false, "check " + std::to_string(count) + " of " + std::to_string(minCount));
  }
  const TickTime now = Now();
  const TickTime notBefore = NotBefore(now);
  // Whole days rounded down, so that the gate stays closed while the date lies in the future.
  const auto days = std::chrono::floor<std::chrono::days>(now - notBefore).count();
  if (days < minDays) return Decide(false, "not before " + RoundTripDate::Format(notBefore));
  return Decide(true, "check " + std::to_string(count));
}

TickTime RatingGate::NotBefore(TickTime now) {
  // A date text that does not read counts as none and is set up again.
  std::optional<TickTime> date = RoundTripDate::Parse(store_.GetString(Key(".date"), "null"));
  if (!date) {
    date = now;
    store_.SetString(Key(".date"), RoundTripDate::Format(now));
  }
  const std::string ticks = store_.GetString(Key(".strTicks"), "0");
  if (ticks == "0") {
    store_.SetString(Key(".strTicks"), std::to_string(RoundTripDate::ToTicks(now)));
    return *date;
  }
  // A tick count that is not a number, or lies outside the calendar, counts as 0.
  const std::optional<TickTime> stored = RoundTripDate::FromTicks(ParseInt64(ticks).value_or(0));
  return stored ? *stored : *RoundTripDate::FromTicks(0);
}

void RatingGate::StoreNotBefore(TickTime date) {
  store_.SetString(Key(".date"), RoundTripDate::Format(date));
  store_.SetString(Key(".strTicks"), std::to_string(RoundTripDate::ToTicks(date)));
}

void RatingGate::AskLater() {
  const TickTime now = Now();
  TickTime notBefore = now + std::chrono::days(askLaterDays - minDays);
  const int asked = store_.GetInt(kAskLatersKey, 0) + 1;
  store_.SetInt(kAskLatersKey, asked);
  if (asked > maxAskLaters) notBefore = now + std::chrono::days(7);
  StoreNotBefore(notBefore);
  store_.Flush();
}

void RatingGate::RegisterUserRated() {
  store_.SetString(Key(".version"), version);
  StoreNotBefore(Now());
  store_.Flush();
}

void RatingGate::DisableRate() {
  store_.SetString(Key(".disabled"), "true");
  store_.Flush();
}

}  // namespace StandardModules
