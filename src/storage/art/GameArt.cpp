/*
 * Fills the sprite registry from the SVG files the image settings name. Every entry goes through
 * one local helper that either registers the drawing or logs the name and adds it to the returned
 * list, so one missing file doesn't stop the rest. Faces go in first because the set previews are
 * composed from face sprites already in the registry.
 */
#include "storage/art/GameArt.h"

#include "platform/Log.h"
#include "storage/art/CelebrationArt.h"
#include "storage/art/FaceFanArt.h"
#include "storage/art/SvgArt.h"

namespace storage::art {

std::vector<std::string> RegisterGameArt(platform::SpriteRegistry& sprites, const ImageSettings& images) {
  std::vector<std::string> missing;
  auto put = [&](const std::string& name, std::optional<platform::VectorSprite> sprite) {
    if (sprite) {
      sprites.Register(name, std::move(*sprite));
    } else {
      platform::Log::Error("[AssetManager] ", "Asset can't found: no drawing for sprite " + name);
      missing.push_back(name);
    }
  };
  // Each face whole, one file a face; a set's preview fans three of them out.
  for (const auto& group : images.cardFaceGroups) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank0 = 0; rank0 < 13; ++rank0) put(group.FaceSprite(suit, rank0), LoadSvgArt(group.FaceFile(suit, rank0)));
    }
  }
  // Pairs each preview name with the face set of the same index and stops at the shorter list.
  for (std::size_t k = 0; k < images.cardFacesIcon.size() && k < images.cardFaceGroups.size(); ++k) {
    put(images.cardFacesIcon[k], FaceSetPreview(sprites, images.cardFaceGroups[k]));
  }
  // Preview names beyond the last face set have nothing to show and count as missing: with 5 names
  // and 4 sets, index 4 lands here. With as many sets as names the loop doesn't run.
  for (std::size_t k = images.cardFaceGroups.size(); k < images.cardFacesIcon.size(); ++k) {
    put(images.cardFacesIcon[k], std::nullopt);
  }
  // Only names the settings hold make paths, never a name from elsewhere.
  for (const auto& name : images.cardbackHiResolurion) put(name, LoadSvgArt("art/backs/" + name + ".svg"));
  for (const auto& name : images.background) put(name, LoadSvgArt("art/tables/" + name + ".svg"));
  for (const auto& name : images.backgroundPortrait) put(name, LoadSvgArt("art/tables/" + name + ".svg"));
  for (const auto& name : images.medal) put(name, LoadSvgArt("art/medals/" + name + ".svg"));
  for (const char* name : CelebrationArt::kSaluteSuits) put(name, LoadSvgArt(std::string("art/fx/") + name + ".svg"));
  put(CelebrationArt::kSparkle, LoadSvgArt(std::string("art/fx/") + CelebrationArt::kSparkle + ".svg"));
  return missing;
}

}  // namespace storage::art
