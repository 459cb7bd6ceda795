#pragma once

namespace storage {

// How fast cards move and the celebration plays, as the settings keep it
// (GameSettings::motionSpeed).
enum class MotionSpeed { Off = 0, Fast = 1, Normal = 2, Slow = 3 };

// The speed a stored value stands for; a value no version wrote is Normal.
MotionSpeed MotionSpeedOf(int stored);

// A motion's time against its time at Normal: 0 for Off, whose cards are placed
// at once.
float MotionTimeScale(MotionSpeed speed);

// The speed and scale the shared settings hold now.
MotionSpeed ChosenMotionSpeed();
float ChosenMotionTimeScale();

} // namespace storage
