/*
 * Maps a button's sound type to the matching Sound call; None returns without touching Sound, so
 * it loads nothing.
 */
#include "storage/SoundButton.h"

#include "storage/Sound.h"

namespace storage {

void SoundButton::OnPointerDown() const {
  switch (buttonSoundType) {
    case ButtonSoundType::None: return;
    case ButtonSoundType::Click: Sound::instance().ButtonClick(); return;
    case ButtonSoundType::Hint: Sound::instance().HintCard(); return;
    case ButtonSoundType::Undo: Sound::instance().UndoCard(); return;
  }
}

}  // namespace storage
