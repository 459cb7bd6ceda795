#pragma once

#include <array>
#include <string>
#include <vector>

#include "daily/CalendarInfoData.h"
#include "daily/CalendarMonthData.h"
#include "daily/MedalType.h"

namespace daily {

// The stored data of the daily challenges: one mark per day, read and written a month at a time,
// the month records with their medals, and the cached day-challenge strings. Holds no state.
class CalendarIOManager {
 public:
  static constexpr int kRankingSize = 31;
  using Ranking = std::array<int, kRankingSize>;

  // The calendar's first month; no ranking can be older.
  static constexpr int kFirstYear = 2019;
  static constexpr int kFirstMonth = 10;
  // How far past today's month the search for the first ranked month may go before it gives up,
  // so a store without rankings (or a clock set before the first month) ends the scan.

  static const std::array<std::string, 12> monthName;

  bool HasMonthRanking(int month, int year) const;
  Ranking LoadMonthRanking(int month, int year) const;
  // Writes only the days the month has; the other entries are ignored.
  void SaveMonthRanking(int month, int year, const Ranking& ranking) const;
  int CountMedals(const Ranking& ranking) const;

  // The first threshold index i with thresholds[i] * monthCount > earn, or the number of thresholds.
  int MedalType(int earn, int monthCount) const;
  int MedalToNextType(int earn, int monthCount) const;

  CalendarMonthData CreateTournamentData(int month, int year) const;
  // The ranked months from the first one on, oldest first; the first month without a ranking
  // ends the list.
  std::vector<CalendarMonthData> InitTournament() const;
  CalendarInfoData GetMonthRankingData(int month, int year, const std::vector<CalendarMonthData>& list) const;

  // The two data strings of a date: read from the store, or drawn and stored on first use.
  std::array<std::string, 2> GetDayChallenge(int day, int month, int year) const;

 private:
  const std::vector<int>& Thresholds() const;
};

}  // namespace daily
