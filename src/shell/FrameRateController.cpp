/*
 * Chooses the frame-rate target each frame and measures how fast frames really come. Update passes
 * the frame's duration to Step, which adds it to a window, picks the target and, once the window
 * is full, judges the device by it. Enough slow windows turn power saving on and tell the
 * listeners. The static functions act on the one current controller and do nothing, or return zero
 * or false, without it.
 */
#include "shell/FrameRateController.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "platform/Log.h"
#include "platform/world/World.h"

namespace shell {
namespace {

constexpr const char* kTag = "FrameRateController";

struct Listeners {
  int nextId = 1;
  std::map<int, std::function<void()>> byId;
};

// Held apart from the controller, so listeners can be added before one exists.
Listeners& PowerSaveListeners() {
  static platform::ProcessValue<Listeners> listeners;
  return listeners.Get();
}

}  // namespace

FrameRateController::FrameRateController() = default;

FrameRateController::~FrameRateController() = default;

FrameRateController* FrameRateController::instance() { return Instance(); }

void FrameRateController::Awake() {
  if (!EnforceSingle()) {
    platform::Log::Warning(kTag, "a second frame-rate governor switches itself off");
    // The flag makes Start and Update return early, so a second controller never sets the frame
    // rate.
    active_ = false;
  }
}

// The scene's settings are in place by the first frame, not yet when the component is added.
void FrameRateController::Start() {
  if (!active_) return;
  powerSaving_ = powerSaving_ || forcePowerSave;
  timeUntilThresholdReset_ = countResetCooldown;
}

void FrameRateController::Update() {
  if (!active_) return;
  platform::World* world = GetWorld();
  if (!world) return;
  platform::Time& time = world->GetTime();
  time.targetFrameRate = Step(time.unscaledDeltaTime, time.realtimeSinceStartup);
}

int FrameRateController::Step(double unscaledDelta, double now) {
  // Kept for Track, which is given no time of its own.
  now_ = now;
  AddToWindow(unscaledDelta);
  target_ = ChooseTarget(now);
  // Comes after the choice, since CloseWindow reads the target. The counter stays at 60 until the
  // next frame wraps it, so a window closes once in 60 frames.
  if (frameCounter_ == kWindow) CloseWindow();
  return target_;
}

// A ring of the last 60 durations: the sum is exactly the time the last 60 frames took.
void FrameRateController::AddToWindow(double unscaledDelta) {
  if (frameCounter_ == kWindow) frameCounter_ = 0;
  frameTimes_[static_cast<std::size_t>(frameCounter_)] = static_cast<float>(unscaledDelta);
  ++frameCounter_;
  windowSum_ = std::accumulate(frameTimes_.begin(), frameTimes_.end(), 0.0f);
}

int FrameRateController::ChooseTarget(double now) const {
  // The first match wins: a forced rate holds even when idle, and sleep goes before power saving.
  if (forceTempPowersave_) return tempPowersaveFps_;
  if (allowSleepMode && now - lastTrackedAction_ >= secondsUntilSleep) return sleepFpsCap;
  if (powerSaving_) return powersaveFpsCap;
  return kFullRate;
}

void FrameRateController::CloseWindow() {
  // Drops the oldest average and leaves the last place for the newest. Unrecorded zeros therefore
  // stay at the front, where FrameRate skips them.
  std::rotate(last60frameTimes_.begin(), last60frameTimes_.begin() + 1, last60frameTimes_.end());
  last60frameTimes_.back() = windowSum_ / kWindow;
  const int cap = powerSaving_ ? powersaveFpsCap : kFullRate;
  // Windows run at a lowered rate on purpose (idle, a forced power-save) say nothing of the device.
  if (target_ < cap) return;
  timeUntilThresholdReset_ -= windowSum_;
  // 60 frames in 1.5 seconds are 40 a second, which is slow for a threshold of 45. The first test
  // avoids dividing by zero.
  const bool slow = windowSum_ > 0.0f && kWindow / windowSum_ < static_cast<float>(autoSaveThreshold);
  if (allowAutoSave && slow) {
    ++timesBelowTargetFramerate_;
    // Equality, not "at least", so further slow windows don't tell the listeners again while the
    // count keeps rising.
    if (timesBelowTargetFramerate_ == countBeforeActivation) {
      NotifyPowerSave();
      powerSaving_ = true;
    }
    // A slow window restarts the countdown. With a cooldown of 10 and windows of one second, ten
    // good ones in a row clear the count.
    timeUntilThresholdReset_ = countResetCooldown;
  }
  if (timeUntilThresholdReset_ <= 0.0f) timesBelowTargetFramerate_ = 0;
}

void FrameRateController::NotifyPowerSave() {
  platform::Log::Info(kTag, "the device keeps falling short of the full rate: power saving on");
  // A copy: a listener may remove itself.
  const auto listeners = PowerSaveListeners().byId;
  for (const auto& [id, listener] : listeners) {
    if (listener) listener();
  }
}

void FrameRateController::Track(float bonusSeconds) {
  // The maximum keeps an earlier bonus: an action at 100 with 30 extra gives 130, and a plain one
  // at 110 leaves it there.
  lastTrackedAction_ = std::max(lastTrackedAction_, now_ + static_cast<double>(bonusSeconds));
}

float FrameRateController::FrameRate() const {
  // Leading windows not yet recorded are zero and don't count.
  std::size_t first = 0;
  while (first < last60frameTimes_.size() && last60frameTimes_[first] <= 0.0f) ++first;
  const std::size_t n = last60frameTimes_.size() - first;
  const float sum = std::accumulate(last60frameTimes_.begin() + static_cast<std::ptrdiff_t>(first),
                                    last60frameTimes_.end(), 0.0f);
  if (n == 0 || sum <= 0.0f) return 0.0f;
  // The inverse of the mean frame time: window averages of 0.01 and 0.03 seconds give 50.
  return 1.0f / (sum / static_cast<float>(n));
}

void FrameRateController::TrackedAction(float bonusSeconds) {
  if (auto* controller = instance()) controller->Track(bonusSeconds);
}

void FrameRateController::SetTempPowersave(bool enabled, int frameRate) {
  if (auto* controller = instance()) {
    // Takes effect at the next Step; without a controller the request is lost.
    controller->forceTempPowersave_ = enabled;
    controller->tempPowersaveFps_ = frameRate;
  }
}

bool FrameRateController::PowerSavingEnabled() {
  const auto* controller = instance();
  return controller && controller->powerSaving_;
}

float FrameRateController::CurrentFrameRate() {
  const auto* controller = instance();
  return controller ? controller->FrameRate() : 0.0f;
}

int FrameRateController::GetCurrentFpsTarget() {
  const auto* controller = instance();
  return controller ? controller->target_ : 0;
}

int FrameRateController::AddPowerSaveListener(std::function<void()> listener) {
  auto& listeners = PowerSaveListeners();
  // Ids count up and are not handed out again after a removal, so an old id can't remove a newer
  // listener.
  const int id = listeners.nextId++;
  listeners.byId.emplace(id, std::move(listener));
  return id;
}

void FrameRateController::RemovePowerSaveListener(int id) { PowerSaveListeners().byId.erase(id); }

}  // namespace shell
