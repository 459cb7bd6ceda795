/*
 * Answers today's date from an installed source, or from the device clock when there is none.
 */
#include "daily/DateSource.h"

#include <ctime>

#include "platform/ProcessState.h"

namespace daily {
namespace {
const IDateSource*& Installed() {
  static platform::ProcessValue<const IDateSource*> source{nullptr};
  // Returns a reference, so Install can assign through it.
  return source.Get();
}
}  // namespace

// The pointer is kept without ownership; the source must outlive its use.
void DateSource::Install(const IDateSource* source) { Installed() = source; }

CalendarDate DateSource::Today() {
  if (const IDateSource* source = Installed()) return source->Today();
  return DeviceToday();
}

CalendarDate DateSource::DeviceToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace daily
