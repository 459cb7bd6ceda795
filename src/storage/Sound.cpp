/*
 * Routes the game's named sounds to the attached output. init reads the volume and binds the
 * shared clip table; afterwards the role methods take a clip name from that table, either directly
 * or at random, and hand it to Play, which drops it if there is no output or the name is empty.
 * The table is used without a null check, so init must come first.
 */
#include "storage/Sound.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Random.h"
#include "storage/AssetFiles.h"
#include "storage/GameSettings.h"
#include "storage/SoundSettings.h"
#include "storage/audio/IAudioOut.h"

namespace storage {
namespace {
constexpr const char* kPath = "settings/SoundSystem.json";
}

void Sound::init() {
  auto text = AssetFiles::Read(kPath);
  if (!text) {
    platform::Log::Error("[AssetManager] ", "Asset can't found: SoundSystem");
    throw AssetNotFound("SoundSystem");
  }
  const auto system = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!system.is_object()) throw AssetNotFound("SoundSystem");
  // The first use of SoundSettings loads and renders the clips, so its AssetNotFound can come out
  // of here too.
  clips_ = &SoundSettings::instance();
  volume = system.value("volume", 1.0f);
}

void Sound::Play(const std::string& clip) {
  if (output_ && !clip.empty()) output_->Play(clip);
}

void Sound::PlayRandom(const std::vector<std::string>& clips) {
  // Leaves before an index is drawn, since an empty list has no element 0.
  if (clips.empty()) return;
  Play(clips[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(clips.size())))]);
}

void Sound::PlayIfSoundOn(const std::string& clip) {
  // The option is read at each play, so switching it takes effect with the next sound.
  if (GameSettings::instance().isSoundSet) Play(clip);
}

void Sound::Up() { PlayRandom(clips_->up); }
void Sound::Down() { PlayRandom(clips_->down); }
void Sound::Win() { PlayRandom(clips_->win); }
void Sound::Claps() { PlayRandom(clips_->claps); }

void Sound::TouchCard() { PlayIfSoundOn(clips_->touchCard); }

void Sound::MissCard(bool& clickCard) {
  // The flag is restored even with the sound off, so it never swallows a later move's sound.
  if (!clickCard) {
    clickCard = true;
    return;
  }
  PlayIfSoundOn(clips_->missCard);
}

void Sound::ValidCard() { PlayIfSoundOn(clips_->validCard); }
void Sound::CardTableA() { PlayIfSoundOn(clips_->cardTableA); }
void Sound::HintCard() { PlayIfSoundOn(clips_->hintCard); }
void Sound::UndoCard() { PlayIfSoundOn(clips_->undoCard); }
void Sound::StartNew() { PlayIfSoundOn(clips_->startNew); }
void Sound::ButtonClick() { PlayIfSoundOn(clips_->buttonClick); }
void Sound::DealCard() { PlayIfSoundOn(clips_->dealCard); }

}  // namespace storage
