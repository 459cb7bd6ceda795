#pragma once

#include <functional>
#include <string>

#include "platform/LiveInstance.h"
#include "platform/world/Behaviour.h"
#include "shell/IReviewDialogs.h"

namespace platform {
class IPrefStore;
}

namespace StandardModules {

// The rate-us pop-up: shown at start once the game has been launched a few times and not within
// a day of the last showing, unless the player said "No, thanks"; the manual opens its plain form
// at any time. One per scene, published in instance while it lives.
class RateUsController : public platform::Behaviour, public platform::LiveInstance<RateUsController> {
 public:
  static constexpr const char* kObjectName = "RateUsController";
  static constexpr const char* kTitle = "REVIEW THIS GAME";
  static constexpr const char* kText =
      "Thanks for playing\n'Freecell'.\nIf you like this game, please write\nsome review for us!";
  static constexpr int kMinLaunches = 3;
  static constexpr int kMinDayDistance = 2;

  struct StoredData {
    static constexpr const char* launchKey = "launchCount";
    static constexpr const char* lastShowedKey = "lastShowedDay";
    static constexpr const char* userAccessKey = "userAccess";
    int gameLaunchTimes = 0;
    int lastShowedDay = 0;
    bool userAccessNextShow = true;

    // Each key only when it exists; "userAccess" holds 1 for true.
    void Load(const platform::IPrefStore& store);
    void Save(platform::IPrefStore& store) const;
  };

  struct Links {
    platform::IPrefStore* store = nullptr;
    IReviewDialogs* dialogs = nullptr;
    // Opens the game's page in the store (the desktop's software centre).
    std::function<void()> openStorePage;
    // Today's day of the month on the device's local calendar; empty: the device clock.
    std::function<int()> todayDayOfMonth;
    // False for a start no player sees (the command-line player): it is not counted as a launch
    // and offers no pop-up, which would take the input meant for the table.
    bool countsLaunch = true;
  };

  explicit RateUsController(Links links);
  ~RateUsController() override;
  static RateUsController* instance();

  // Counts this launch, then shows the pop-up when the launch rules allow it; neither for a start
  // that is no launch.
  void Start() override;

  // The rate-us form ("Rate Us", "Later", "No, thanks") or, without the later button, the plain
  // form ("OK", "Close").
  void PopUpReviewApp(bool enableLaterButton);
  void OnRate();
  void OnLater();
  void OnNoThanks();

  // The launch rules: allowed, at least three launches, and two days or more from the day of the
  // last showing (by day of the month, either way).
  void CheckRatePopUp();

  const StoredData& Data() const { return data_; }

 private:
  platform::Routine CountLaunch();
  int Today() const;

  Links links_;
  StoredData data_;
};

}  // namespace StandardModules
