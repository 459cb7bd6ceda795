#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace storage {

// The three pictures the player chooses: the table background, the card back and the face set.
enum class ArtKind { Background, CardBack, CardFace };

// One owner for the stored picture choices: what each one chooses among, and the check that keeps
// a choice within its list, so a damaged or foreign record never draws nothing.
class ArtChoice {
 public:
  // The pictures a chooser shows for the kind (for faces, one preview per face set). Raises
  // AssetNotFound when the image settings can't be read.
  static const std::vector<std::string>& Pictures(ArtKind kind);
  // The setting that holds the choice.
  static int& Setting(ArtKind kind);
  // The setting's value when it names an entry; otherwise the default entry, written back into
  // the setting with a log line (once: the value is valid after). -1 only for an empty list.
  static int Chosen(ArtKind kind);
  // The sprite of the chosen entry; empty only for an empty list.
  static std::string ChosenPicture(ArtKind kind);

  // The first face set that gives each suit its own colour; -1 when none does.
  static int FourColourFaces();

  // value when it lies in [0, count), else fallback (logged under the name).
  static int Checked(const char* name, int value, std::size_t count, int fallback);
};

}  // namespace storage
