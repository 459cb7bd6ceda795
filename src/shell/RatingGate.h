#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/RoundTripDate.h"
#include "shell/VekoTime.h"

namespace platform {
class IPrefStore;
}

namespace StandardModules {

// Decides after a completed game whether the platform's review flow may be asked for: not when
// the player declined for good, not again for a version already rated, not before enough checks,
// and not before the stored not-before date. Its whole state lives in the preference store, so
// it holds across runs.
class RatingGate {
 public:
  static constexpr const char* kTag = "RatingGate";
  static constexpr const char* kAskLatersKey = "maxAskLaters";

  // What the remote configuration decides, refreshed after every load of it.
  struct Settings {
    std::int64_t minCount = 5;  // the remote "ShowRateDialog"
    std::string version;        // the application version
    bool checkRatingVersion = true;
  };
  using SettingsSource = std::function<Settings()>;
  // The trusted clock (never the device's, which the player can move).
  using TrustedClock = std::function<UtcTime()>;

  RatingGate(platform::IPrefStore& store, TrustedClock now, SettingsSource settings);

  const std::string prefsPrefixe = "ratewatch";
  bool debug = true;
  std::int64_t minCount = 0;
  int minDays = 0;
  int askLaterDays = 2;
  std::string version;
  int maxAskLaters = 3;

  // One more completed game: true when the review may be asked for now.
  bool Check();
  // Not before 2 days from now; 7 once the player has been asked more than maxAskLaters times.
  void AskLater();
  void RegisterUserRated();
  void DisableRate();
  void UpdateRateParms();

 private:
  std::string Key(const char* suffix) const { return prefsPrefixe + suffix; }
  TickTime Now() const;
  // The stored not-before date, set up on the first check that gets this far.
  TickTime NotBefore(TickTime now);
  void StoreNotBefore(TickTime date);
  bool Decide(bool open, const std::string& why) const;

  platform::IPrefStore& store_;
  TrustedClock now_;
  SettingsSource settings_;
};

}  // namespace StandardModules
