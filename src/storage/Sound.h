#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"

namespace storage {

class IAudioOut;
class SoundSettings;

// The sound player: one audio source, so every new sound cuts off the one playing. Card and
// button sounds are silent while the sound option is off; the settings-screen and celebration
// sounds (Up, Down, Win, Claps) leave that check to their callers.
class Sound : public platform::AbstractSingleton<Sound> {
 public:
  // Raises AssetNotFound ("Asset can't found") when "SoundSystem" or "SoundSettings" is missing.
  static Sound& instance() { return Instance(); }

  // Where sounds go; without an output every play is dropped.
  void SetOutput(IAudioOut* output) { output_ = output; }
  IAudioOut* Output() const { return output_; }

  void Shift() {}
  void Foley() {}
  void Creack() {}
  void Error() {}

  void Up();
  void Down();
  void Win();
  void Claps();

  void TouchCard();
  // Played after a successful move. A tap from automatic completion clears the table's clickCard
  // flag; such a move stays silent and sets the flag again.
  void MissCard(bool& clickCard);
  void ValidCard();
  void CardTableA();
  void HintCard();
  void UndoCard();
  void StartNew();
  void ButtonClick();
  void DealCard();

  float volume = 1.0f;

 private:
  friend class platform::AbstractSingleton<Sound>;
  Sound() = default;
  void init() override;
  void PlayRandom(const std::vector<std::string>& clips);
  void PlayIfSoundOn(const std::string& clip);
  void Play(const std::string& clip);
  const SoundSettings* clips_ = nullptr;
  IAudioOut* output_ = nullptr;
};

}  // namespace storage
