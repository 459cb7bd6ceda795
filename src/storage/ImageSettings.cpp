/*
 * Turns the package's image settings JSON into sprite name lists and card face groups. init reads
 * the text and hands it to Parse, which fills a separate object that is assigned to the shared
 * instance only once it is complete. A missing file and an unreadable one both end as a logged
 * AssetNotFound, so callers have one exception to catch.
 */
#include "storage/ImageSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "storage/AssetFiles.h"
#include "storage/JsonColors.h"

namespace storage {
namespace {

constexpr const char* kResource = "ImageSettings";
constexpr const char* kPath = "settings/ImageSettings.json";

using Json = nlohmann::json;

// An absent key leaves out as it was, which keeps the member's default. A value of the wrong type
// throws, and Parse turns that into AssetNotFound.
template <typename T>
void Take(const Json& j, const char* name, T& out) {
  if (const auto it = j.find(name); it != j.end()) out = it->get<T>();
}

// [[0, 1.5], [2, 3]] gives two vectors. An absent key gives an empty list; a pair with fewer than
// two numbers throws.
std::vector<platform::Vec2> Pairs(const Json& j, const char* name) {
  std::vector<platform::Vec2> out;
  if (const auto it = j.find(name); it != j.end()) {
    for (const auto& pair : *it) out.push_back({pair.at(0).get<float>(), pair.at(1).get<float>()});
  }
  return out;
}

CardFaceGroup ParseGroup(const Json& j) {
  CardFaceGroup g;
  Take(j, "nameGroup", g.nameGroup);
  Take(j, "numbers", g.numbers);
  Take(j, "blankCard", g.blankCard);
  Take(j, "suitLarge", g.suitLarge);
  Take(j, "rotationZSuit", g.rotationZSuit);
  g.offsetSuitLarge = Pairs(j, "offsetSuitLarge");
  g.offsetTopBottomSuitLarge = Pairs(j, "offsetTopBottomSuitLarge");
  Take(j, "font", g.font);
  if (const auto it = j.find("colorGradient"); it != j.end()) {
    for (const auto& c : *it) g.colorGradient.push_back(ColorFromJson(c));
  }
  Take(j, "useImageTextNumber", g.useImageTextNumber);
  Take(j, "numbersBlack", g.numbersBlack);
  Take(j, "numbersRed", g.numbersRed);
  // These two colours are required, unlike the keys read with Take: at throws when one is absent,
  // and the whole resource is refused.
  g.colorRed = ColorFromJson(j.at("colorRed"));
  g.colorBlack = ColorFromJson(j.at("colorBlack"));
  if (const auto it = j.find("suitColors"); it != j.end()) {
    for (const auto& c : *it) g.suitColors.push_back(ColorFromJson(c));
  }
  Take(j, "useIconColor", g.useIconColor);
  Take(j, "cardsRankHasIcon", g.cardsRankHasIcon);
  Take(j, "courtPictures", g.courtPictures);
  Take(j, "courtStyle", g.courtStyle);
  Take(j, "indexScale", g.indexScale);
  return g;
}

}  // namespace

ImageSettings ImageSettings::Parse(const std::string& text) {
  try {
    const Json j = Json::parse(text);
    ImageSettings s;
    // The order of the groups is kept, because the card face option is an index into this list.
    for (const auto& g : j.at("cardFaceGroups")) s.cardFaceGroups.push_back(ParseGroup(g));
    Take(j, "background", s.background);
    Take(j, "backgroundPortrait", s.backgroundPortrait);
    Take(j, "cardbackHiResolurion", s.cardbackHiResolurion);
    Take(j, "cardFacesIcon", s.cardFacesIcon);
    Take(j, "medal", s.medal);
    return s;
  } catch (const std::exception& e) {
    platform::Log::Error("[AssetManager] ", std::string("ImageSettings unreadable: ") + e.what());
    throw AssetNotFound(kResource);
  }
}

void ImageSettings::init() {
  auto text = AssetFiles::Read(kPath);
  if (!text) {
    platform::Log::Error("[AssetManager] ", "Asset can't found: ImageSettings");
    throw AssetNotFound(kResource);
  }
  *this = Parse(*text);
}

}  // namespace storage
