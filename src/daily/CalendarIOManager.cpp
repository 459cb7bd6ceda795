/*
 * Keeps the marks of the daily challenges in the preference store and works out medals from them
 * on demand. A month's marks are loaded together and summed, and the sum is held against the
 * configured thresholds to give the medal level and the distance to the next one. InitTournament
 * builds such records for the stored months, and GetMonthRankingData picks one out of a list of
 * them. GetDayChallenge stands apart and fixes a date's two strings on the first request.
 */
#include "daily/CalendarIOManager.h"

#include "daily/CalendarDate.h"
#include "daily/DateSource.h"
#include "daily/SolutionAsset.h"
#include "platform/PrefStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

namespace daily {
namespace {

platform::IPrefStore& Store() { return storage::PlayerPrefAPI::Store(); }

void NextMonth(int& month, int& year) {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

// Gives consecutive months consecutive numbers across a year end: December 2019 is 24239 and
// January 2020 is 24240.
int MonthNumber(int month, int year) { return year * 12 + (month - 1); }

// Reaching a threshold counts as passing it: with thresholds 10, 20, 30, a monthCount of 1 and
// earn 10, the result is 1. The thresholds must ascend for the index to work as a level.
int FirstIndexAbove(const std::vector<int>& thresholds, int earn, int monthCount) {
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] * monthCount > earn) return static_cast<int>(i);
  }
  return static_cast<int>(thresholds.size());
}

}  // namespace

const std::array<std::string, 12> CalendarIOManager::monthName = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

const std::vector<int>& CalendarIOManager::Thresholds() const {
  return storage::GameSettings::instance().calendarRankLevelUp;
}

// Day index 0 stands for the whole month. SaveMonthRanking writes it for every valid month, so a
// month saved with only zero marks still counts as ranked.
bool CalendarIOManager::HasMonthRanking(int month, int year) const {
  return Store().HasKey(storage::PrefKeys::MonthDayMark(0, month, year));
}

CalendarIOManager::Ranking CalendarIOManager::LoadMonthRanking(int month, int year) const {
  Ranking ranking{};
  const int days = DaysInMonth(month, year);
  // Day indexes start at 0. Entries past the month's end keep their 0, so CountMedals can sum the
  // whole array.
  for (int d = 0; d < days; ++d) ranking[d] = Store().GetInt(storage::PrefKeys::MonthDayMark(d, month, year), 0);
  return ranking;
}

void CalendarIOManager::SaveMonthRanking(int month, int year, const Ranking& ranking) const {
  const int days = DaysInMonth(month, year);
  for (int d = 0; d < days; ++d) Store().SetInt(storage::PrefKeys::MonthDayMark(d, month, year), ranking[d]);
}

int CalendarIOManager::CountMedals(const Ranking& ranking) const {
  int sum = 0;
  for (int mark : ranking) sum += mark;
  return sum;
}

int CalendarIOManager::MedalType(int earn, int monthCount) const {
  return FirstIndexAbove(Thresholds(), earn, monthCount);
}

// With thresholds 10 and 20 and a monthCount of 1, earn 14 gives 20 - 14 = 6.
int CalendarIOManager::MedalToNextType(int earn, int monthCount) const {
  const auto& thresholds = Thresholds();
  const int i = FirstIndexAbove(thresholds, earn, monthCount);
  if (i == static_cast<int>(thresholds.size())) return 0;
  return thresholds[i] * monthCount - earn;
}

CalendarMonthData CalendarIOManager::CreateTournamentData(int month, int year) const {
  CalendarMonthData data;
  data.year = year;
  data.month = month;
  data.earn = CountMedals(LoadMonthRanking(month, year));
  // The threshold index is cast straight to the enum, so the enumerator values have to follow the
  // order of the thresholds.
  data.medal = static_cast<daily::MedalType>(MedalType(data.earn, 1));
  data.total = DaysInMonth(month, year);
  return data;
}

std::vector<CalendarMonthData> CalendarIOManager::InitTournament() const {
  const CalendarDate today = DateSource::Today();
  const int last = MonthNumber(today.month, today.year);
  // A month the player never opened has no ranking; it is skipped, not the end of the list.
  std::vector<CalendarMonthData> list;
  // Today's month is included. With a clock set before the first month the loop does not run and
  // the list stays empty.
  for (int month = kFirstMonth, year = kFirstYear; MonthNumber(month, year) <= last; NextMonth(month, year)) {
    if (HasMonthRanking(month, year)) list.push_back(CreateTournamentData(month, year));
  }
  return list;
}

CalendarInfoData CalendarIOManager::GetMonthRankingData(int month, int year,
                                                        const std::vector<CalendarMonthData>& list) const {
  CalendarMonthData found = CalendarMonthData::NoData();
  for (const auto& data : list) {
    if (data.year == year && data.month == month) found = data;
  }
  return {found.medal, MedalToNextType(found.earn, 1), found.earn, found.total};
}

std::array<std::string, 2> CalendarIOManager::GetDayChallenge(int day, int month, int year) const {
  const std::string first = storage::PrefKeys::DayChallengeFirst(day, month, year);
  const std::string second = storage::PrefKeys::DayChallengeSecond(day, month, year);
  auto& store = Store();
  // Both keys must be there; if one is missing, a new pair is drawn and both are overwritten.
  if (store.HasKey(first) && store.HasKey(second)) return {store.GetString(first), store.GetString(second)};

  // The setting matters only for this first draw: the keys hold just the date, so changing it
  // later leaves a stored pair as it is.
  const SolutionAsset asset(storage::GameSettings::instance().isOneCardSet);
  auto pair = asset.Get();
  store.SetString(first, pair[0]);
  store.SetString(second, pair[1]);
  return pair;
}

}  // namespace daily
