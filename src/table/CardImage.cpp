/*
 * Builds the parts of a card face once and then shows, hides and fills them for a given card.
 * Build must run before SetCard, which uses the parts without checking that they exist. SetCard
 * takes the chosen face set, picks the large suit or a court picture for the middle, and shows the
 * rank as either picture or text. Court pictures for all sets are created up front, so changing
 * the set is a matter of switching nodes on and off.
 */
#include "table/CardImage.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Text.h"
#include "storage/CardFaceGroup.h"
#include "storage/ArtChoice.h"
#include "storage/GameSettings.h"
#include "storage/ImageSettings.h"

namespace table {
namespace {

// In rank order from the jack, so index 0 matches rank0 10.
constexpr const char* kCourtLetters[] = {"J", "Q", "K"};

// The index, as fractions of the face from its centre: the rank in the top-left corner and the
// small suit in the top-right one, big enough to read in a fanned column.
constexpr platform::Vec2 kRankCenter{-0.204f, 0.357f};
// Sizes are fractions too: on a face 200 high, the rank box is 48 high.
constexpr platform::Vec2 kRankSize{0.48f, 0.24f};
constexpr platform::Vec2 kIconCenter{0.32f, 0.371f};
constexpr platform::Vec2 kIconSize{0.232f, 0.166f};

// The centre and size are in the parent's units. With the aspect preserved, the size is a box the
// picture fits in, not its exact shape.
platform::Image* AddImage(platform::Node& parent, const std::string& name, platform::Vec2 center,
                          platform::Vec2 size) {
  platform::Node* node = parent.CreateChild(name);
  node->SetLocalPosition(center.x, center.y);
  node->SetSize(size);
  auto* image = node->AddComponent<platform::Image>();
  image->SetPreserveAspect(true);
  return image;
}

platform::Vec2 Scaled(platform::Vec2 fraction, platform::Vec2 face) { return {fraction.x * face.x, fraction.y * face.y}; }

bool IsRed(int suit) { return suit == 0 || suit == 1; }

// Returns nullptr for an index outside the list, so a face set with missing entries can be handled
// by the caller. The pointer leads into the vector and lasts only while that isn't resized.
template <typename T>
const T* At(const std::vector<T>& items, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<std::size_t>(index)];
}

}  // namespace

platform::Vec2 CardImage::FaceSize() const { return GetNode().Size(); }

// Appends to cardJQKs without clearing it, so it is meant for one call per card. The order of
// faceSets must match the settings' cardFaceGroups, because SetCard uses one index for both.
void CardImage::Build(const std::vector<storage::CardFaceGroup>& faceSets) {
  platform::Node& face = GetNode();
  const platform::Vec2 size = FaceSize();
  blankCard = face.GetComponent<platform::Image>();
  suitMain = AddImage(face, "SuitMain", {0, 0}, size);
  for (const auto& group : faceSets) {
    CardJQK entry{group.nameGroup, {}};
    for (int i = 0; i < 3; ++i) {
      platform::Image* picture = AddImage(face, "Court_" + group.nameGroup + "_" + kCourtLetters[i], {0, 0}, size);
      // The node is kept even without a picture, so the jack, queen and king stay at indices 0, 1
      // and 2.
      if (const std::string* sprite = At(group.courtPictures, i)) picture->SetSprite(*sprite);
      picture->GetNode().SetActive(false);
      entry.cardsObject.push_back(picture);
    }
    cardJQKs.push_back(std::move(entry));
  }
  iconSuit = AddImage(face, "IconSuit", Scaled(kIconCenter, size), Scaled(kIconSize, size));
  suitName = AddImage(face, "RankPicture", Scaled(kRankCenter, size), Scaled(kRankSize, size));
  platform::Node* textNode = face.CreateChild("RankText");
  textNode->SetLocalPosition(Scaled(kRankCenter, size).x, Scaled(kRankCenter, size).y);
  textNode->SetSize(Scaled(kRankSize, size));
  numberRank = textNode->AddComponent<platform::Text>();
  // Comes to 22.8% of the face height: 45.6 on a face 200 high.
  numberRank->SetFontSize(kRankSize.y * size.y * 0.95f);
  numberRank->SetBold(true);
  numberRank->SetAlignment(platform::HAlign::Left, platform::VAlign::Middle);
  numberRank->SetRichText(false);
}

// 0 gives "A" and 9 gives "10"; a rank outside 0 to 12 gives an empty text.
std::string CardImage::RankText(int rank0) {
  if (rank0 < 0 || rank0 >= static_cast<int>(namesSuit.size())) return {};
  return namesSuit[static_cast<std::size_t>(rank0)];
}

void CardImage::ResetSuitMain() {
  platform::Node& node = suitMain->GetNode();
  node.SetLocalPosition(0.0f, 0.0f);
  node.SetSize(FaceSize());
}

void CardImage::InsetSuitMain(const storage::CardFaceGroup& g, int suit) {
  // Fractions of the face: (left, right) and (top, bottom).
  const platform::Vec2 size = FaceSize();
  // A suit without an entry gets no inset and fills the face.
  const platform::Vec2 sides = At(g.offsetSuitLarge, suit) ? *At(g.offsetSuitLarge, suit) : platform::Vec2{};
  const platform::Vec2 topBottom =
      At(g.offsetTopBottomSuitLarge, suit) ? *At(g.offsetTopBottomSuitLarge, suit) : platform::Vec2{};
  platform::Node& node = suitMain->GetNode();
  // Insets that add up to more than the whole face give a size of zero rather than a negative one.
  node.SetSize(std::max(0.0f, size.x * (1.0f - sides.x - sides.y)),
               std::max(0.0f, size.y * (1.0f - topBottom.x - topBottom.y)));
  // Unequal insets move the centre by half their difference. On a face 100 wide with 0.1 left and
  // 0.2 right, the box is 70 wide and centred at -5, running from -40 to 30. Vertically, a larger
  // bottom inset moves it up.
  node.SetLocalPosition(size.x * (sides.x - sides.y) * 0.5f, size.y * (topBottom.y - topBottom.x) * 0.5f);
  // Court pictures take the same box, so a face set lays its pictures where its pips go.
  for (auto& entry : cardJQKs) {
    for (platform::Image* picture : entry.cardsObject) {
      picture->GetNode().SetSize(node.Size());
      picture->GetNode().SetLocalPosition(node.LocalPosition());
    }
  }
}

void CardImage::SetCard(int suit, int rank0) {
  if (rank0 < 0) return;
  const auto& images = storage::ImageSettings::instance();
  const int face = storage::ArtChoice::Chosen(storage::ArtKind::CardFace);
  const storage::CardFaceGroup* g = At(images.cardFaceGroups, face);
  // Returns before anything is touched, so the card keeps the face it had.
  if (!g) {
    platform::Log::Error("CardImage", "No face set " + std::to_string(face));
    return;
  }
  // Hides the pictures of all sets, since the last call may have shown one from a different set or
  // rank.
  for (auto& entry : cardJQKs) {
    for (platform::Image* picture : entry.cardsObject) picture->GetNode().SetActive(false);
  }
  ResetSuitMain();

  const bool red = IsRed(suit);
  const platform::Color tint = g->Ink(suit);
  if (blankCard) blankCard->SetSprite(g->blankCard);
  // The large suit is the default; a court picture found below switches it off again.
  suitMain->GetNode().SetActive(true);
  const std::string* suitSprite = At(g->suitLarge, suit);
  iconSuit->SetSprite(suitSprite ? *suitSprite : std::string{});
  suitMain->SetSprite(suitSprite ? *suitSprite : std::string{});

  const auto& iconRanks = g->cardsRankHasIcon;
  if (std::find(iconRanks.begin(), iconRanks.end(), rank0) != iconRanks.end()) {
    if (const CardJQK* entry = At(cardJQKs, face)) {
      // Ranks 10 to 12 map to pictures 0 to 2. A listed rank below 10 gives a negative index and
      // finds nothing, so its large suit stays.
      if (platform::Image* const* picture = At(entry->cardsObject, rank0 - 10)) {
        (*picture)->GetNode().SetActive(true);
        suitMain->GetNode().SetActive(false);
        (*picture)->SetColor(g->useIconColor ? tint : platform::Color::White());
      }
    }
  }
  InsetSuitMain(*g, suit);

  if (g->useImageTextNumber) {
    // Both number lists are indexed by rank0; suits 0 and 1 take the red one.
    const std::string* number = At(red ? g->numbersRed : g->numbersBlack, rank0);
    suitName->SetSprite(number ? *number : std::string{});
    suitName->GetNode().SetActive(true);
    numberRank->GetNode().SetActive(false);
    // The text and picture ranks share one place, so just one is active; the text setup below
    // isn't needed here.
    return;
  }
  suitName->GetNode().SetActive(false);
  numberRank->GetNode().SetActive(true);
  numberRank->SetString(RankText(rank0));
  numberRank->SetFont(g->font);
  numberRank->SetColor(tint);
}

}  // namespace table
