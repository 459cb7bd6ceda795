/*
 * Draws the pictures a card face set names and assembles them into complete card faces.
 * RegisterFaceSet has to run for a set before ComposeCardFace, which finds the pictures by name in
 * the registry and draws without those it can't find. A face is built back to front: blank, centre
 * picture, then the corner index, placed by the layout chosen for the set. FaceSetPreview lays
 * three such faces into one sprite.
 */
#include "storage/art/CardFaceArt.h"

#include <algorithm>

#include "storage/art/CourtArt.h"
#include "storage/art/Shapes.h"
#include "storage/art/SuitArt.h"

namespace storage::art {
namespace {

constexpr float W = kCardWidth;
constexpr float H = kCardHeight;

bool IsRed(int suit) { return suit == 0 || suit == 1; }

// Where the corner marks go; the classic set keeps the traditional index (rank over suit, and
// again in the opposite corner), the others the big mobile index (rank left, suit right).
struct FaceLayout {
  // Boxes are in card units, from the top-left corner of the 250 x 350 card.
  Rect rank;
  Rect smallSuit;
  bool mirroredIndex;
  // Glyph size for ranks drawn as text; a rank picture is scaled to the rank box instead.
  float rankSize;
  Rect court;  // where the court picture goes
};

// The Classic name wins over useImageTextNumber. In the second layout the rank box is 120 x 96,
// exactly the size of a RankPicture, so those pictures land unscaled.
FaceLayout LayoutOf(const CardFaceGroup& g) {
  if (g.nameGroup == "Classic") return {{14, 10, 90, 70}, {24, 82, 44, 44}, true, 66, {W * 0.28f, H * 0.14f, W * 0.52f, H * 0.515f}};
  if (g.useImageTextNumber) return {{12, 6, 120, 96}, {170, 16, 66, 66}, false, 96, {W * 0.15f, H * 0.29f, W * 0.7f, H * 0.66f}};
  return {{14, 6, 130, 100}, {172, 14, 64, 64}, false, 100, {W * 0.1f, H * 0.27f, W * 0.8f, H * 0.69f}};
}

// Left alignment is only the default; the mirrored index overrides it with centring after the
// call.
platform::TextShape RankShape(const CardFaceGroup& g, int rank0, Rect box, float size, Color color) {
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
VectorSprite RankPicture(const CardFaceGroup& g, int rank0, Color color) {
  VectorSprite s;
  s.size = {120, 96};
  s.Add(RankShape(g, rank0, {4, 3, 116, 93}, 96, color.WithAlpha(0.18f)));
  s.Add(RankShape(g, rank0, {0, 0, 116, 93}, 96, color));
  return s;
}

// Null means there is nothing to draw under that name; callers test for it and skip or fall back.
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

std::string RankText(int rank0) {
  switch (rank0) {
    case 0: return "A";
    case 10: return "J";
    case 11: return "Q";
    case 12: return "K";
    // Ranks count from zero, so 1 gives "2" and 9 gives "10".
    default: return std::to_string(rank0 + 1);
  }
}

// The lengths of the set's name lists decide how many pictures are drawn; an empty list adds none.
void RegisterFaceSet(platform::SpriteRegistry& sprites, const CardFaceGroup& g) {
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
  for (int court = 0; court < static_cast<int>(g.courtPictures.size()); ++court) {
    // Each set's own courts: flat emblems in the suit's ink, the classic double-headed figures, or
    // one full figure.
    const std::string& name = g.courtPictures[static_cast<std::size_t>(court)];
    // The emblem is white and gets its ink only in ComposeCardFace, which tests the same flag.
    // Both places must agree, or emblems stay white and coloured courts get tinted.
    if (g.useIconColor) {
      sprites.Register(name, CourtEmblem(court));
    } else if (g.nameGroup == "Classic") {
      sprites.Register(name, CourtDoubleHeaded(court));
    } else {
      sprites.Register(name, CourtPortrait(court));
    }
  }
}

VectorSprite ComposeCardFace(const platform::SpriteRegistry& sprites, const CardFaceGroup& g, int suit, int rank0) {
  VectorSprite face;
  face.size = {W, H};
  // A negative rank or an unknown suit gives a face of full size with no shapes, so callers can
  // still lay it out.
  if (rank0 < 0 || suit < 0 || suit > 3) return face;
  const bool red = IsRed(suit);
  const Color inkColor = g.Ink(suit);
  const FaceLayout layout = LayoutOf(g);

  if (const auto* blank = VectorOf(sprites, g.blankCard)) AppendMapped(face, *blank, {0, 0, W, H});
  const VectorSprite* suitPicture =
      static_cast<std::size_t>(suit) < g.suitLarge.size() ? VectorOf(sprites, g.suitLarge[static_cast<std::size_t>(suit)]) : nullptr;

  const bool court = std::find(g.cardsRankHasIcon.begin(), g.cardsRankHasIcon.end(), rank0) != g.cardsRankHasIcon.end();
  // For ranks below 10 the subtraction goes negative and wraps to a huge unsigned value. The
  // bounds check below then fails, and a low rank listed in cardsRankHasIcon still gets the large
  // suit.
  const std::size_t courtIndex = static_cast<std::size_t>(rank0 - 10);
  if (court && courtIndex < g.courtPictures.size()) {
    // A court whose picture isn't registered leaves the centre empty; the large suit doesn't step
    // in, since this branch is already taken.
    if (const auto* picture = VectorOf(sprites, g.courtPictures[courtIndex])) {
      const Color tint = g.useIconColor ? inkColor : Color::White();
      AppendMapped(face, *picture, Fit(layout.court, picture->size), tint);
    }
  } else if (suitPicture) {
    // Insets are fractions of the card: x is left and y right here, x top and y bottom in the next
    // pair. The defaults give an area of 150 x 210 at 50, 105, in which the square suit picture
    // becomes 150 x 150 at 50, 135.
    const Vec2 sides = static_cast<std::size_t>(suit) < g.offsetSuitLarge.size() ? g.offsetSuitLarge[static_cast<std::size_t>(suit)] : Vec2{0.2f, 0.2f};
    const Vec2 topBottom = static_cast<std::size_t>(suit) < g.offsetTopBottomSuitLarge.size()
                               ? g.offsetTopBottomSuitLarge[static_cast<std::size_t>(suit)]
                               : Vec2{0.3f, 0.1f};
    const Rect area{W * sides.x, H * topBottom.x, W * (1.0f - sides.x - sides.y), H * (1.0f - topBottom.x - topBottom.y)};
    AppendMapped(face, *suitPicture, Fit(area, suitPicture->size));
  }

  const auto& numbers = red ? g.numbersRed : g.numbersBlack;
  // Stays null when the set uses text ranks, has no name for this rank or has no registered
  // picture; the rank is then written as text.
  const VectorSprite* rankPicture =
      g.useImageTextNumber && static_cast<std::size_t>(rank0) < numbers.size() ? VectorOf(sprites, numbers[static_cast<std::size_t>(rank0)]) : nullptr;
  if (rankPicture) {
    AppendMapped(face, *rankPicture, Fit(layout.rank, rankPicture->size));
  } else {
    Rect box = layout.rank;
    // Two digits need the narrower glyphs of a smaller size to stay inside the corner.
    const float size = rank0 == 9 ? layout.rankSize * 0.86f : layout.rankSize;
    if (layout.mirroredIndex) {
      platform::TextShape t = RankShape(g, rank0, box, size, inkColor);
      t.hAlign = platform::HAlign::Center;
      // Widened to 76 and shifted left, the box has its middle at x 44, close to the small suit's
      // middle at 46, so rank and suit read as one column.
      t.box = {box.x - 8, box.y, 76, box.height};
      face.Add(t);
    } else {
      face.Add(RankShape(g, rank0, box, size, inkColor));
    }
  }
  if (suitPicture) AppendMapped(face, *suitPicture, layout.smallSuit);
  // Without a suit picture the whole second index is dropped, its rank included. This rank is text
  // even when the first one is a picture.
  if (layout.mirroredIndex && suitPicture) {
    // The opposite corner repeats the index, suit above rank.
    platform::TextShape t = RankShape(g, rank0, {W - 80, H - 76, 76, 68}, rank0 == 9 ? layout.rankSize * 0.86f : layout.rankSize, inkColor);
    t.hAlign = platform::HAlign::Center;
    face.Add(t);
    AppendMapped(face, *suitPicture, {W - 58, H - 118, 40, 40});
  }
  return face;
}

VectorSprite FaceSetPreview(const platform::SpriteRegistry& sprites, const CardFaceGroup& g) {
  VectorSprite preview;
  // Room for the whole fan with its shadows: the king's shadow ends at x 416 and the ace's at y
  // 388.
  preview.size = {420, 392};
  const struct {
    int suit;
    int rank0;
    float x;
    float y;
  } cards[] = {{3, 0, 10, 30}, {0, 9, 85, 15}, {1, 12, 160, 0}};  // the king on top shows the set's courts
  for (const auto& c : cards) {
    // A soft shadow under each card keeps the fan readable on any screen colour.
    AddRoundedRect(preview, {c.x + 6, c.y + 8, W, H}, 22, Fill(Color::Black().WithAlpha(0.18f)));
    AppendMapped(preview, ComposeCardFace(sprites, g, c.suit, c.rank0), {c.x, c.y, W, H});
  }
  return preview;
}

}  // namespace storage::art
