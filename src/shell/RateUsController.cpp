/*
 * Counts launches in the preference store and decides from the stored count, day and consent
 * whether to raise the review dialog. Start loads the stored data and starts CountLaunch, which
 * raises and saves the count before CheckRatePopUp reads it. The dialog's buttons come back
 * through OnRate, OnLater and OnNoThanks. The preference store, the dialogs and the store-page
 * link may each be absent and are tested before use.
 */
#include "shell/RateUsController.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Lifetime.h"
#include "platform/PrefStore.h"
#include "services/analytics/PlayerStat.h"

namespace StandardModules {

namespace {

constexpr const char* kTag = "RateUsController";

int DeviceDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace

void RateUsController::StoredData::Load(const platform::IPrefStore& store) {
  if (store.HasKey(launchKey)) gameLaunchTimes = store.GetInt(launchKey, gameLaunchTimes);
  if (store.HasKey(lastShowedKey)) lastShowedDay = store.GetInt(lastShowedKey, lastShowedDay);
  // A stored number other than 1 reads as false; a missing key leaves the default true.
  if (store.HasKey(userAccessKey)) userAccessNextShow = store.GetInt(userAccessKey, 1) == 1;
}

void RateUsController::StoredData::Save(platform::IPrefStore& store) const {
  store.SetInt(launchKey, gameLaunchTimes);
  store.SetInt(lastShowedKey, lastShowedDay);
  store.SetInt(userAccessKey, userAccessNextShow ? 1 : 0);
  store.Flush();
}

RateUsController::RateUsController(Links links) : links_(std::move(links)) {}

RateUsController::~RateUsController() {
  Unregister();
}

RateUsController* RateUsController::instance() { return LiveInstance::Instance(); }

int RateUsController::Today() const { return links_.todayDayOfMonth ? links_.todayDayOfMonth() : DeviceDayOfMonth(); }

void RateUsController::Start() {
  if (links_.store) data_.Load(*links_.store);
  if (links_.countsLaunch) StartRoutine(CountLaunch());
}

platform::Routine RateUsController::CountLaunch() {
  co_await platform::NextFrame();
  // Counting stops at 1,000,000, so the number cannot overflow. The raise comes before the check:
  // a stored 2 becomes 3 on this launch and already meets kMinLaunches.
  if (data_.gameLaunchTimes < 1'000'000) ++data_.gameLaunchTimes;
  if (links_.store) data_.Save(*links_.store);
  co_await platform::NextFrame();
  CheckRatePopUp();
}

void RateUsController::CheckRatePopUp() {
  if (!data_.userAccessNextShow || data_.gameLaunchTimes < kMinLaunches) return;
  const int today = Today();
  // With the last showing on day 14, day 15 gives a distance of 1 and stays quiet; day 16 gives 2
  // and passes.
  if (std::abs(today - data_.lastShowedDay) < kMinDayDistance) return;
  PopUpReviewApp(true);
  data_.lastShowedDay = today;
  if (links_.store) data_.Save(*links_.store);
}

void RateUsController::PopUpReviewApp(bool enableLaterButton) {
  services::analytics::PlayerStat stat;
  stat.type = "impression";
  stat.SendEvent("Rating");
  // The window stack may outlive the controller: its buttons call in only while it is there.
  const auto rate = platform::WhileAlive(*this, [this] { OnRate(); });
  const auto later = platform::WhileAlive(*this, [this] { OnLater(); });
  std::vector<ReviewButton> buttons;
  if (enableLaterButton) {
    buttons = {{"Rate Us", 1, rate}, {"Later", 0, later}, {"No, thanks", 2, platform::WhileAlive(*this, [this] { OnNoThanks(); })}};
  } else {
    // Close runs the same action as Later, so the plain form never changes userAccessNextShow.
    buttons = {{"OK", 1, rate}, {"Close", 2, later}};
  }
  if (!links_.dialogs) {
    platform::Log::Warning(kTag, "no window stack: the review pop-up is not shown");
    return;
  }
  if (links_.dialogs->IsReviewDialogShowing()) return;
  links_.dialogs->ShowReviewDialog(kTitle, kText, buttons);
}

void RateUsController::OnRate() {
  if (links_.dialogs) links_.dialogs->CloseReviewDialog();
  if (links_.openStorePage) links_.openStorePage();
}

void RateUsController::OnLater() {
  if (links_.dialogs) links_.dialogs->CloseReviewDialog();
}

// With a store present the refusal is saved at once, so CheckRatePopUp returns early on later
// launches too; a direct PopUpReviewApp call does not look at it.
void RateUsController::OnNoThanks() {
  data_.userAccessNextShow = false;
  if (links_.store) data_.Save(*links_.store);
  if (links_.dialogs) links_.dialogs->CloseReviewDialog();
}

}  // namespace StandardModules
