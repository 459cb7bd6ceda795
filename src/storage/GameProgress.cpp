/*
 * Brings the shared GameSettings to a playable state at start-up. The stored settings are loaded
 * first and the flags of a game in play are cleared, then the player name and the calendar's start
 * date are settled. The name and date steps work alike: read a key from PlayerPrefAPI::Store(),
 * write and flush a default if the key is absent or can't be used, and copy the outcome into
 * GameSettings. The device identifier and the clock come in through the constructor, so the
 * defaults depend on nothing else.
 */
#include "storage/GameProgress.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace storage {
namespace {

constexpr const char* kTag = "PlayerPref";

// The whole text has to be one number. from_chars stops at the first character it can't use, so
// "12a" fails the end check, " 12" fails at once, and a number too large for int comes back as an
// error.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "2024:3:15" gives year 2024, month 3, day 15. Fewer than three parts, or a part that isn't a
// number, gives nullopt; parts after the third are ignored.
std::optional<LocalDate> ParseCalendarDate(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto colon = text.find(':', start);
    // For the last part colon is npos, and npos - start is still longer than what remains, so
    // substr takes the rest of the text.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() < 3) return std::nullopt;
  const auto year = ParseInt(parts[0]);
  const auto month = ParseInt(parts[1]);
  const auto day = ParseInt(parts[2]);
  if (!year || !month || !day) return std::nullopt;
  return LocalDate{*year, *month, *day};
}

}  // namespace

LocalDate LocalDate::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

GameProgress::GameProgress(std::string deviceUniqueIdentifier, Clock today)
    : deviceUniqueIdentifier_(std::move(deviceUniqueIdentifier)), today_(std::move(today)) {}

// GameSettings is shared and can outlive this object, so the flags are cleared by hand instead of
// relying on their initial values.
void GameProgress::InitPlayerPref() {
  PlayerPrefAPI::Get();
  auto& s = GameSettings::instance();
  s.deviceUniqueIdentifier = deviceUniqueIdentifier_;
  s.isGameWon = false;
  s.calendarGameDay = 0;
  s.calendarGameMonth = 0;
  s.calendarGameYear = 0;
  s.calendarTryEarnPoints = 0;
  s.isGameStarted = false;
  s.isMenu = false;
  s.isCriticalChanges = false;
}

std::string GameProgress::DefaultPlayerName(const std::string& deviceUniqueIdentifier) {
  std::string name = "ID";
  for (const char c : deviceUniqueIdentifier) {
    // 12 is the two letters of "ID" plus ten. "a1b2-c3d4-e5f6" gives "IDa1b2c3d4e5"; a shorter
    // identifier gives a shorter name, and an empty one just "ID".
    if (name.size() == 12) break;
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letterOrDigit) name += c;
  }
  return name;
}

// 15 January 2024 gives month 0, which wraps to "2023:12:15"; 5 March 2024 gives "2024:2:5".
// Nothing is padded with zeros, and ParseCalendarDate reads the text back as it is.
std::string GameProgress::FirstCalendarMonth(const LocalDate& today) {
  int month = today.month - 1;
  int year = today.year;
  if (month == 0) {
    month = 12;
    year -= 1;
  }
  return std::to_string(year) + ":" + std::to_string(month) + ":" + std::to_string(today.day);
}

void GameProgress::InitNamePref() {
  auto& store = PlayerPrefAPI::Store();
  // Earlier versions made the default of the identifier's first 10 characters, dash and all: a
  // name the player could not save back. Such a default, never edited, becomes today's.
  const std::string oldDefault = "ID" + deviceUniqueIdentifier_.substr(0, 10);
  // An old default without a dash is left alone. The replacement has no dash, so it can't match
  // here again at the next start.
  const bool oldDefaultKept = store.HasKey(PrefKeys::Name) && oldDefault.find('-') != std::string::npos &&
                              store.GetString(PrefKeys::Name, "") == oldDefault;
  if (!store.HasKey(PrefKeys::Name) || oldDefaultKept) {
    store.SetString(PrefKeys::Name, DefaultPlayerName(deviceUniqueIdentifier_));
    store.Flush();
  }
  GameSettings::instance().playerName = store.GetString(PrefKeys::Name, "");
}

void GameProgress::InitCalendarPref() {
  auto& store = PlayerPrefAPI::Store();
  auto stored = store.HasKey(PrefKeys::StartCallendarDate)
                    ? ParseCalendarDate(store.GetString(PrefKeys::StartCallendarDate, ""))
                    : std::nullopt;
  if (!stored) {
    // Absent, or damaged by something other than this step: start the calendar afresh rather
    // than read parts that aren't there.
    if (store.HasKey(PrefKeys::StartCallendarDate)) {
      platform::Log::Warning(kTag, "\"StartCallendarDate\" is not year:month:day; made anew");
    }
    // The clock is asked only on this path; later starts read the stored date, so the calendar's
    // start doesn't move with the days.
    const std::string text = FirstCalendarMonth(today_());
    store.SetString(PrefKeys::StartCallendarDate, text);
    store.Flush();
    // FirstCalendarMonth writes three plain numbers, so this parse succeeds and stored holds a
    // value when it is dereferenced below.
    stored = ParseCalendarDate(text);
  }
  auto& s = GameSettings::instance();
  s.startYear = stored->year;
  s.startMonth = stored->month;
  s.startDay = stored->day;
}

}  // namespace storage
