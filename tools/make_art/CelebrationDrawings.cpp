#include "CelebrationDrawings.h"

#include "storage/art/CelebrationArt.h"

#include "storage/art/Shapes.h"
#include "SuitArt.h"

namespace tools {

using namespace storage::art;  // the shape helpers
namespace {

// Bright on the felt and on dark cards alike: red suits warm, black suits a pale gold.
Color SaluteColor(int suit) { return suit < 2 ? Color::FromHex(0xff5a4e) : Color::FromHex(0xffe08a); }

VectorSprite Sparkle() {
  VectorSprite s;
  s.size = {100, 100};
  AddEllipse(s, {50, 50}, {30, 30}, Fill(Color::FromHex(0xfff4c2, 0.35f)));
  AddPolygon(s, StarPoints({50, 50}, 50, 10, 4), Fill(Color::FromHex(0xfffbe6)));
  return s;
}

}  // namespace

void RegisterCelebrationArt(platform::SpriteRegistry& sprites) {
  for (int suit = 0; suit < 4; ++suit) {
    sprites.Register(CelebrationArt::kSaluteSuits[static_cast<std::size_t>(suit)], SuitPicture(suit, SaluteColor(suit)));
  }
  sprites.Register(CelebrationArt::kSparkle, Sparkle());
}

}  // namespace tools
