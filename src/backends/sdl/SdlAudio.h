#pragma once

#include <SDL.h>

#include "backends/audio/ClipPlayer.h"

namespace backends {

// The game's sound on the machine's audio device: a ClipPlayer fed from SDL's audio thread,
// which runs only while a clip plays (the device is paused in silence, so an idle game feeds it
// nothing). Without a usable device it stays silent but keeps every setting, so the game
// needn't care.
class SdlAudio : public IAudio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool HasDevice() const { return device_ != 0; }
  // Pauses the device once the clip has played out; the frame loop calls it.
  void PauseWhenSilent();
  bool Paused() const { return paused_; }

  void RegisterClip(std::string name, PcmClip clip) override;
  bool HasClip(std::string_view name) const override;
  bool Play(std::string_view name) override;
  void Stop() override;
  bool IsPlaying() const override;
  std::string Current() const override;
  void SetVolume(float volume) override;
  float Volume() const override;
  void SetMuted(bool muted) override;
  bool Muted() const override;

 private:
  // Holds the audio thread off the player while the game changes it.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
      if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
      if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  static void Feed(void* self, Uint8* stream, int length);
  void SetPaused(bool paused);

  ClipPlayer player_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  bool paused_ = true;
};

}  // namespace backends
