#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AbstractSingleton.h"
#include "storage/CardFaceGroup.h"

namespace storage {

// The pictures the options choose among, as sprite names. One shared instance, loaded from the
// "ImageSettings" resource on first use.
class ImageSettings : public platform::AbstractSingleton<ImageSettings> {
 public:
  std::vector<CardFaceGroup> cardFaceGroups;       // by visualCardFace
  std::vector<std::string> background;             // by visualPlayBackgroundSet
  std::vector<std::string> backgroundPortrait;     // portrait screens outside the table
  std::vector<std::string> cardbackHiResolurion;   // by visualCardBacksSet
  std::vector<std::string> cardFacesIcon;          // one preview per face set
  std::vector<std::string> medal;                  // by medal level, None to Gold

  // Raises AssetNotFound ("Asset can't found") when the resource is missing or unreadable.
  static ImageSettings& instance() { return Instance(); }

  // Throws AssetNotFound when the text is not a valid image settings record.
  static ImageSettings Parse(const std::string& json);

 private:
  void init() override;
};

}  // namespace storage
