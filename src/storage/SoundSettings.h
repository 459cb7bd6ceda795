#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"
#include "storage/audio/ClipSynth.h"

namespace storage {

// The game's sound clips by role, as clip names. One shared instance, loaded from the
// "SoundSettings" resource on first use; loading also renders every clip into ClipLibrary.
class SoundSettings : public platform::AbstractSingleton<SoundSettings> {
 public:
  // A clip of a role with several is picked at random.
  std::vector<std::string> shift, foley, creack, up, down, error, win, claps;
  std::string buttonClick, missCard, validCard, cardTableA, startNew, touchCard, undoCard, hintCard, dealCard;
  // How each named clip is made.
  std::map<std::string, ClipRecipe> recipes;

  // Raises AssetNotFound ("Asset can't found") when the resource is missing or unreadable.
  static SoundSettings& instance() { return Instance(); }

  // Throws AssetNotFound when the text is not a valid sound settings record.
  static SoundSettings Parse(const std::string& json);
  // Renders every recipe into the library under its name.
  void RenderClips(ClipLibrary& library) const;

 private:
  void init() override;
};

}  // namespace storage
