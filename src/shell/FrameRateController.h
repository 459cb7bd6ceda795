#pragma once

#include <array>
#include <functional>

#include "platform/Singleton.h"

namespace shell {

// The frame-rate governor: sets the world's target frame rate each frame. Full rate (60) while
// the player acts; the idle rate once nothing was reported for a while; a power-saving rate once
// the device has kept falling short of the full rate. Every interactive part of the game reports
// activity through TrackedAction. One instance: a second one switches itself off when it wakes.
class FrameRateController : public platform::Singleton<FrameRateController> {
 public:
  static constexpr const char* kTypeName = "FrameRateController";

  static constexpr int kWindow = 60;
  static constexpr int kFullRate = 60;

  int powersaveFpsCap = 30;
  bool forcePowerSave = false;
  bool allowAutoSave = false;
  int autoSaveThreshold = 50;        // frames per second below which a window counts as slow
  int countBeforeActivation = 15;    // slow windows that switch power saving on
  float countResetCooldown = 25.0f;  // seconds without a slow window that clear the count
  bool allowSleepMode = false;
  int secondsUntilSleep = 5;
  int sleepFpsCap = 15;

  FrameRateController();
  ~FrameRateController() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  // One frame of this unscaled duration at `now` seconds since start; returns the target rate.
  // Update calls it with the world's clock; tests may call it directly.
  int Step(double unscaledDelta, double now);

  // ---- the static face; each does nothing (or answers 0 / false) without an instance ----
  // Activity now; the full rate is kept bonusSeconds longer than for a plain action.
  static void TrackedAction(float bonusSeconds = 0.0f);
  static void SetTempPowersave(bool enabled, int frameRate);
  static bool PowerSavingEnabled();
  // Frames per second over the recorded history of 60-frame windows; 0 before the first one.
  static float CurrentFrameRate();
  static int GetCurrentFpsTarget();
  static FrameRateController* instance();

  // Told when power saving switches itself on. Returns an id for RemovePowerSaveListener.
  static int AddPowerSaveListener(std::function<void()> listener);
  static void RemovePowerSaveListener(int id);

  // State, for the report and for tests.
  const std::array<float, kWindow>& FrameTimes() const { return frameTimes_; }
  const std::array<float, kWindow>& History() const { return last60frameTimes_; }
  int SlowWindows() const { return timesBelowTargetFramerate_; }
  float CooldownLeft() const { return timeUntilThresholdReset_; }
  bool PowerSaving() const { return powerSaving_; }
  double LastTrackedAction() const { return lastTrackedAction_; }
  int Target() const { return target_; }
  float FrameRate() const;

 private:
  void Track(float bonusSeconds);
  void AddToWindow(double unscaledDelta);
  int ChooseTarget(double now) const;
  void CloseWindow();
  void NotifyPowerSave();

  std::array<float, kWindow> frameTimes_{};
  std::array<float, kWindow> last60frameTimes_{};
  int frameCounter_ = 0;
  float windowSum_ = 0.0f;
  int timesBelowTargetFramerate_ = 0;
  float timeUntilThresholdReset_ = 25.0f;
  bool forceTempPowersave_ = false;
  int tempPowersaveFps_ = 15;
  double lastTrackedAction_ = 0.0;
  double now_ = 0.0;
  bool powerSaving_ = false;
  int target_ = kFullRate;
  bool active_ = true;
};

}  // namespace shell
