/*
 * Builds the calendar's display strings from the CalendarIOManager month names. Callers pass month
 * values, and Name supplies the word that the title, caption and label then cut or uppercase.
 */
#include "daily/CalendarTexts.h"

#include <algorithm>
#include <cctype>

#include "daily/CalendarIOManager.h"

namespace daily {
namespace {
const std::string& Name(CalendarMonth month) {
  // Months count from 1 and the table from 0, so month must be 1..12; nothing checks it here.
  return CalendarIOManager::monthName[static_cast<std::size_t>(month.month - 1)];
}
}  // namespace

std::string CalendarTexts::Upper(std::string text) {
  // toupper is undefined for negative values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string CalendarTexts::MonthTitle(CalendarMonth month) {
  return Upper(Name(month) + " " + std::to_string(month.year));
}

std::string CalendarTexts::DayCaption(CalendarMonth month, int day) {
  // For a 30-day month, day 31 becomes 30; there is no lower limit.
  return Name(month) + " " + std::to_string(std::min(day, month.Days()));
}

std::string CalendarTexts::CollectionLabel(CalendarMonth month) {
  return Upper(Name(month).substr(0, 3)) + " " + std::to_string(month.year);
}

std::string CalendarTexts::MedalName(MedalType medal) {
  switch (medal) {
    case MedalType::None: return "NONE";
    case MedalType::Bronze: return "BRONZE";
    case MedalType::Silver: return "SILVER";
    case MedalType::Gold: return "GOLD";
  }
  // Reached only by an int cast to a value outside the enum.
  return "NONE";
}

}  // namespace daily
