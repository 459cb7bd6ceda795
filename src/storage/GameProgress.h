#pragma once

#include <functional>
#include <string>

namespace storage {

struct LocalDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31

  // The device's local date now.
  static LocalDate Today();
};

// Fills the settings model from the store at start-up and creates the keys a first start lacks.
// The app shell runs the three steps in order when the application object is created.
class GameProgress {
 public:
  using Clock = std::function<LocalDate()>;

  explicit GameProgress(std::string deviceUniqueIdentifier, Clock today = &LocalDate::Today);

  void InitPlayerPref();
  void InitNamePref();
  void InitCalendarPref();
  void InitAll() {
    InitPlayerPref();
    InitNamePref();
    InitCalendarPref();
  }

  // "ID" and at most the first 10 letters and digits of the device identifier: its dashes are
  // left out, so the default is a name the nickname editor accepts.
  static std::string DefaultPlayerName(const std::string& deviceUniqueIdentifier);
  // The month before today as "year:month:day", December of the year before in January.
  static std::string FirstCalendarMonth(const LocalDate& today);

 private:
  std::string deviceUniqueIdentifier_;
  Clock today_;
};

}  // namespace storage
