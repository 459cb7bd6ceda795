/*
 * Turns a stored picture choice into an index or sprite name that fits the lists in the image
 * settings. Chosen compares the stored number with the list's length and, when it doesn't fit, has
 * Checked log it and replaces it with a default. ChosenPicture builds on that index. Setting hands
 * out a reference into the shared GameSettings, so a repair is seen by every later reader.
 */
#include "storage/ArtChoice.h"

#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"

namespace storage {
namespace {

constexpr const char* kTag = "ArtChoice";

const char* NameOf(ArtKind kind) {
  switch (kind) {
    case ArtKind::Background: return "visualPlayBackgroundSet";
    case ArtKind::CardBack: return "visualCardBacksSet";
    case ArtKind::CardFace: return "visualCardFacesSet";
  }
  return "";
}

// How many entries a choice may name: for faces the sets the table draws.
std::size_t CountOf(ArtKind kind) {
  const ImageSettings& images = ImageSettings::instance();
  return kind == ArtKind::CardFace ? images.cardFaceGroups.size() : ArtChoice::Pictures(kind).size();
}

int DefaultOf(ArtKind kind) {
  // A fresh object, not the shared instance, so the player's choices don't show in it.
  const GameSettings defaults;
  switch (kind) {
    case ArtKind::Background: return defaults.visualPlayBackgroundSet;
    case ArtKind::CardBack: return defaults.visualCardBacksSet;
    case ArtKind::CardFace: break;
  }
  return defaults.visualCardFace;
}

}  // namespace

const std::vector<std::string>& ArtChoice::Pictures(ArtKind kind) {
  const ImageSettings& images = ImageSettings::instance();
  switch (kind) {
    case ArtKind::Background: return images.background;
    case ArtKind::CardBack: return images.cardbackHiResolurion;
    case ArtKind::CardFace: break;
  }
  return images.cardFacesIcon;
}

int& ArtChoice::Setting(ArtKind kind) {
  GameSettings& s = GameSettings::instance();
  switch (kind) {
    case ArtKind::Background: return s.visualPlayBackgroundSet;
    case ArtKind::CardBack: return s.visualCardBacksSet;
    case ArtKind::CardFace: break;
  }
  return s.visualCardFace;
}

int ArtChoice::FourColourFaces() {
  const auto& groups = ImageSettings::instance().cardFaceGroups;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Sets with an empty suitColors share two inks among the suits, so they don't count.
    if (groups[i].suitColors.size() == 4) return static_cast<int>(i);
  }
  return -1;
}

int ArtChoice::Chosen(ArtKind kind) {
  const std::size_t count = CountOf(kind);
  // Leaves before the setting is touched, so an empty list doesn't overwrite the stored choice.
  if (count == 0) return -1;
  int& setting = Setting(kind);
  if (setting >= 0 && static_cast<std::size_t>(setting) < count) return setting;
  int fallback = DefaultOf(kind);
  // The default may itself lie past a short list: with 3 entries, a default of 5 becomes 0.
  if (fallback < 0 || static_cast<std::size_t>(fallback) >= count) fallback = 0;
  setting = Checked(NameOf(kind), setting, count, fallback);
  return setting;
}

std::string ArtChoice::ChosenPicture(ArtKind kind) {
  const int index = Chosen(kind);
  const std::vector<std::string>& pictures = Pictures(kind);
  // For faces the index was checked against cardFaceGroups, not this icon list, so its range is
  // tested again.
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return {};
  return pictures[static_cast<std::size_t>(index)];
}

// The fallback is returned unchecked; callers must pass one that fits.
int ArtChoice::Checked(const char* name, int value, std::size_t count, int fallback) {
  if (value >= 0 && static_cast<std::size_t>(value) < count) return value;
  platform::Log::Warning(kTag, std::string("stored \"") + name + "\" " + std::to_string(value) +
                                   " is out of range; the default " + std::to_string(fallback) + " is used");
  return fallback;
}

}  // namespace storage
