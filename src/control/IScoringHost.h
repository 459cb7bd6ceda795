#pragma once

namespace control {

// What the scoring needs from the game controller: the difficulty that picks the statistics slot,
// the HUD's three numbers, and the automatic hint blink.
class IScoringHost {
 public:
  virtual ~IScoringHost() = default;

  virtual int Difficulty() const = 0;
  // False while there is no HUD; then nothing is shown.
  virtual bool HasHud() const = 0;
  virtual void ShowScore(int score) = 0;
  virtual void ShowMoves(int moves) = 0;
  virtual void ShowTime(int wholeSeconds) = 0;
  // Blinks the source card of a hint chosen at random; false when there is no hint.
  virtual bool BlinkRandomHint() = 0;
};

}  // namespace control
