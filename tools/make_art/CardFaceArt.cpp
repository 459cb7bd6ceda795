#include "CardFaceArt.h"

#include <algorithm>

#include "storage/art/Shapes.h"
#include "SuitArt.h"

namespace tools {

using namespace storage::art;  // the shape helpers
namespace {

constexpr float W = kCardWidth;
constexpr float H = kCardHeight;

bool IsRed(int suit) { return suit == 0 || suit == 1; }

// The corner index as the table has always laid it out, in fractions of the face from its
// centre (y up): the rank in the top-left corner, the small suit in the top-right one, big
// enough to read in a fanned column.
constexpr Vec2 kRankCenter{-0.204f, 0.357f};
constexpr Vec2 kRankSize{0.48f, 0.24f};
constexpr Vec2 kIconCenter{0.32f, 0.371f};
constexpr Vec2 kIconSize{0.232f, 0.166f};
constexpr float kRankTextShare = 0.95f;  // of the rank box's height

Rect Box(Vec2 center, Vec2 size) {
  return {W * (0.5f + center.x - size.x / 2), H * (0.5f - center.y - size.y / 2), W * size.x, H * size.y};
}

// A large-print index keeps the usual one's top-left corner and grows down and right; its small
// suit takes the room left at the right edge, beside the rank, so both stay in the strip a
// fanned column shows of each card.
constexpr float kLargestIndexScale = 2.2f;
constexpr float kRightMargin = 8.0f;
constexpr float kIndexGap = 10.0f;

// Anything but a scale above 1 (a NaN too) draws the usual index.
float IndexScale(const storage::CardFaceGroup& g) {
  return g.indexScale > 1.0f ? std::min(g.indexScale, kLargestIndexScale) : 1.0f;
}

Rect RankBox(const storage::CardFaceGroup& g) {
  const Rect usual = Box(kRankCenter, kRankSize);
  const float scale = IndexScale(g);
  if (scale == 1.0f) return usual;
  // Two condensed digits ("10") at this height need about 0.33 of the card's width per unit of scale.
  const float width = std::min(W * 0.33f * scale, W - usual.x - kRightMargin - W * 0.2f);
  return {usual.x, usual.y, width, usual.height * scale};
}

Rect IconBox(const storage::CardFaceGroup& g) {
  if (IndexScale(g) == 1.0f) return Box(kIconCenter, kIconSize);
  const Rect rank = RankBox(g);
  const float left = rank.x + rank.width + kIndexGap;
  // The suit as tall as the rank's capitals, which fill the middle of its box.
  return {left, rank.y + rank.height * 0.2f, W - kRightMargin - left, rank.height * 0.6f};
}

platform::TextShape RankShape(const storage::CardFaceGroup& g, int rank0, Rect box, float size, Color color) {
  platform::TextShape t;
  t.box = box;
  t.text = RankText(rank0);
  t.font = g.font;
  t.size = size;
  t.color = color;
  t.hAlign = platform::HAlign::Left;
  t.vAlign = platform::VAlign::Middle;
  t.bold = true;
  return t;
}

VectorSprite BlankCard() {
  VectorSprite s;
  s.size = {W, H};
  AddRoundedRect(s, {0, 0, W, H}, 22, Gradient(Color::FromHex(0xffffff), Color::FromHex(0xf3f0e8)));
  AddRoundedRect(s, {0, 0, W, H}, 22, Outline(Color::FromHex(0xb9b3a6), 2.5f));
  return s;
}

// A rank drawn as a picture: the glyph over a soft offset shadow.
VectorSprite RankPicture(const storage::CardFaceGroup& g, int rank0, Color color) {
  VectorSprite s;
  s.size = {120, 96};
  s.Add(RankShape(g, rank0, {4, 3, 116, 93}, 96, color.WithAlpha(0.18f)));
  s.Add(RankShape(g, rank0, {0, 0, 116, 93}, 96, color));
  return s;
}

const VectorSprite* VectorOf(const platform::SpriteRegistry& sprites, const std::string& name) {
  const auto* sprite = sprites.Find(name);
  return sprite ? sprite->Vector() : nullptr;
}

// The largest box of the sprite's aspect centred in `area`.
Rect Fit(Rect area, Vec2 size) {
  const float scale = std::min(area.width / size.x, area.height / size.y);
  const float w = size.x * scale;
  const float h = size.y * scale;
  return {area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
}

}  // namespace

bool IsCourt(const storage::CardFaceGroup& g, int rank0) {
  return std::find(g.cardsRankHasIcon.begin(), g.cardsRankHasIcon.end(), rank0) != g.cardsRankHasIcon.end();
}

Rect CourtBox(const storage::CardFaceGroup& g) {
  const Rect rank = RankBox(g);
  const float top = IndexScale(g) == 1.0f ? H * 0.285f : rank.y + rank.height + kIndexGap;
  return Fit({W * 0.12f, top, W * 0.76f, H * 0.96f - top}, kCourtSize);
}

std::string RankText(int rank0) {
  switch (rank0) {
    case 0: return "A";
    case 10: return "J";
    case 11: return "Q";
    case 12: return "K";
    default: return std::to_string(rank0 + 1);
  }
}

void RegisterFaceSet(platform::SpriteRegistry& sprites, const storage::CardFaceGroup& g) {
  if (!g.blankCard.empty()) sprites.Register(g.blankCard, BlankCard());
  for (int suit = 0; suit < static_cast<int>(g.suitLarge.size()); ++suit) {
    sprites.Register(g.suitLarge[static_cast<std::size_t>(suit)], SuitPicture(suit, g.Ink(suit)));
  }
  for (int rank0 = 0; rank0 < static_cast<int>(g.numbersBlack.size()); ++rank0) {
    sprites.Register(g.numbersBlack[static_cast<std::size_t>(rank0)], RankPicture(g, rank0, g.colorBlack));
  }
  for (int rank0 = 0; rank0 < static_cast<int>(g.numbersRed.size()); ++rank0) {
    sprites.Register(g.numbersRed[static_cast<std::size_t>(rank0)], RankPicture(g, rank0, g.colorRed));
  }
}

VectorSprite ComposeCardFace(const platform::SpriteRegistry& sprites, const storage::CardFaceGroup& g, int suit, int rank0) {
  VectorSprite face;
  face.size = {W, H};
  if (rank0 < 0 || rank0 > 12 || suit < 0 || suit > 3) return face;
  const auto at = static_cast<std::size_t>(suit);
  const Color inkColor = g.Ink(suit);

  if (const auto* blank = VectorOf(sprites, g.blankCard)) AppendMapped(face, *blank, {0, 0, W, H});
  const VectorSprite* suitPicture = at < g.suitLarge.size() ? VectorOf(sprites, g.suitLarge[at]) : nullptr;

  // The large suit, inset by the set's own margins (a court's portrait goes in its own box).
  const Vec2 sides = at < g.offsetSuitLarge.size() ? g.offsetSuitLarge[at] : Vec2{};
  const Vec2 topBottom = at < g.offsetTopBottomSuitLarge.size() ? g.offsetTopBottomSuitLarge[at] : Vec2{};
  const Rect area{W * sides.x, H * topBottom.x, std::max(0.0f, W * (1.0f - sides.x - sides.y)),
                  std::max(0.0f, H * (1.0f - topBottom.x - topBottom.y))};
  if (!IsCourt(g, rank0) && suitPicture) AppendMapped(face, *suitPicture, Fit(area, suitPicture->size));

  const Rect rankBox = RankBox(g);
  const auto& numbers = IsRed(suit) ? g.numbersRed : g.numbersBlack;
  const VectorSprite* rankPicture = g.useImageTextNumber && static_cast<std::size_t>(rank0) < numbers.size()
                                        ? VectorOf(sprites, numbers[static_cast<std::size_t>(rank0)])
                                        : nullptr;
  if (rankPicture) {
    AppendMapped(face, *rankPicture, Fit(rankBox, rankPicture->size));
  } else {
    face.Add(RankShape(g, rank0, rankBox, rankBox.height * kRankTextShare, inkColor));
  }
  if (suitPicture) AppendMapped(face, *suitPicture, Fit(IconBox(g), suitPicture->size));
  return face;
}

}  // namespace tools
