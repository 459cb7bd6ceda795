#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "backends/render/VectorRasterizer.h"
#include "storage/AssetFiles.h"
#include "storage/ImageSettings.h"
#include "storage/art/GameArt.h"
#include "support/FreshProcess.h"
#include "support/OutputPath.h"

namespace storage::art {
namespace {

using platform::Bitmap;

struct Pixel {
  std::uint8_t r, g, b, a;
};

// Rows follow one another with four bytes per pixel: in a bitmap 200 wide, pixel (3, 2) starts at
// byte (2 * 200 + 3) * 4 = 1612. Nothing checks the range, so x and y must lie inside the bitmap.
Pixel At(const Bitmap& b, int x, int y) {
  const auto* p = &b.rgba[static_cast<std::size_t>((y * b.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}

// A picture made of rasterized sprites laid out on a table-coloured ground.
class Sheet {
 public:
  Sheet(int width, int height) : bitmap_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))} {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        auto* p = &bitmap_.rgba[static_cast<std::size_t>((y * width + x) * 4)];
        p[0] = 0x1c, p[1] = 0x5c, p[2] = 0x3a, p[3] = 255;
      }
    }
  }

  // Blends the source over the sheet by its alpha and skips pixels that fall outside, so a picture
  // may hang over an edge. The sheet's own alpha is never written and stays 255.
  void Blit(const Bitmap& src, int left, int top) {
    for (int y = 0; y < src.height; ++y) {
      for (int x = 0; x < src.width; ++x) {
        const int dx = left + x, dy = top + y;
        if (dx < 0 || dy < 0 || dx >= bitmap_.width || dy >= bitmap_.height) continue;
        const Pixel s = At(src, x, y);
        auto* d = &bitmap_.rgba[static_cast<std::size_t>((dy * bitmap_.width + dx) * 4)];
        const float a = s.a / 255.0f;
        // The cast rounds down: red 255 at alpha 128 over the ground's 28 gives 128 + 13.9, stored
        // as 141.
        d[0] = static_cast<std::uint8_t>(s.r * a + d[0] * (1 - a));
        d[1] = static_cast<std::uint8_t>(s.g * a + d[1] * (1 - a));
        d[2] = static_cast<std::uint8_t>(s.b * a + d[2] * (1 - a));
      }
    }
  }

  bool Save(const std::filesystem::path& path) {
    // The surface borrows the bitmap's memory instead of copying it, so freeing the surface leaves
    // the pixels alone, and the bitmap must outlive it. The pitch is the row length in bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap_.rgba.data(), bitmap_.width, bitmap_.height, 32,
                                                              bitmap_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
  }

 private:
  Bitmap bitmap_;
};

class ContactSheetTest : public ::testing::Test {
 protected:
  // Registers the sprites before each test and keeps the names that couldn't be drawn, for the
  // first test to report.
  void SetUp() override { missing_ = RegisterGameArt(sprites_, ImageSettings::instance()); }
  test_support::FreshProcess fresh_;

  Bitmap Raster(const platform::VectorSprite& sprite, int width, int height) {
    return rasterizer_.Rasterize(sprite, width, height);
  }
  // The name must belong to a registered vector sprite, as the result of Vector() is dereferenced
  // unchecked.
  Bitmap Raster(const std::string& name, int width, int height) {
    return Raster(*sprites_.Get(name).Vector(), width, height);
  }

  platform::SpriteRegistry sprites_;
  std::vector<std::string> missing_;
  const backends::VectorRasterizer rasterizer_{};
};

TEST_F(ContactSheetTest, EveryPictureTheSettingsNameIsDrawn) {
  EXPECT_TRUE(missing_.empty()) << missing_.front();
  const auto& images = ImageSettings::instance();
  std::vector<std::string> names = images.background;
  for (const auto* list : {&images.backgroundPortrait, &images.cardbackHiResolurion, &images.cardFacesIcon, &images.medal}) {
    names.insert(names.end(), list->begin(), list->end());
  }
  for (const auto& g : images.cardFaceGroups) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank0 = 0; rank0 < 13; ++rank0) names.push_back(g.FaceSprite(suit, rank0));
    }
  }
  for (const auto& name : names) EXPECT_TRUE(sprites_.Contains(name)) << name;
}

TEST_F(ContactSheetTest, WritesTheFacesOfEverySetTheBacksAndTheBackgrounds) {
  const auto& images = ImageSettings::instance();
  constexpr int kW = 200, kH = 280, kGap = 16;
  for (const auto& g : images.cardFaceGroups) {
    Sheet sheet(13 * (kW + kGap) + kGap, 4 * (kH + kGap) + kGap);
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank0 = 0; rank0 < 13; ++rank0) {
        sheet.Blit(Raster(g.FaceSprite(suit, rank0), kW, kH), kGap + rank0 * (kW + kGap),
                   kGap + suit * (kH + kGap));
      }
    }
    EXPECT_TRUE(sheet.Save(test_support::OutputFolder("storage") / ("faces_" + g.nameGroup + ".png"))) << IMG_GetError();
  }

  // The courts large, as a player zoomed in sees them: the king, queen and jack of hearts and of
  // spades of every set.
  constexpr int kLargeW = 500, kLargeH = 700;
  const int sets = static_cast<int>(images.cardFaceGroups.size());
  Sheet courts(6 * (kLargeW + kGap) + kGap, sets * (kLargeH + kGap) + kGap);
  for (int set = 0; set < sets; ++set) {
    const auto& g = images.cardFaceGroups[static_cast<std::size_t>(set)];
    for (int k = 0; k < 6; ++k) {
      courts.Blit(Raster(g.FaceSprite(k < 3 ? 1 : 3, 12 - k % 3), kLargeW, kLargeH), kGap + k * (kLargeW + kGap),
                  kGap + set * (kLargeH + kGap));
    }
  }
  EXPECT_TRUE(courts.Save(test_support::OutputFolder("storage") / "courts_large.png")) << IMG_GetError();

  const int backs = static_cast<int>(images.cardbackHiResolurion.size());
  Sheet backSheet(std::max(backs, 4) * (kW + kGap) + kGap, 2 * (kH + kGap) + 260);
  for (int k = 0; k < backs; ++k) {
    backSheet.Blit(Raster(images.cardbackHiResolurion[static_cast<std::size_t>(k)], kW, kH), kGap + k * (kW + kGap), kGap);
  }
  for (std::size_t k = 0; k < images.cardFacesIcon.size(); ++k) {
    backSheet.Blit(Raster(images.cardFacesIcon[k], 300, 280), kGap + static_cast<int>(k) * 330, kH + 2 * kGap);
  }
  for (std::size_t k = 0; k < images.medal.size(); ++k) {
    backSheet.Blit(Raster(images.medal[k], 150, 180), kGap + static_cast<int>(k) * 170, 2 * kH + 3 * kGap);
  }
  EXPECT_TRUE(backSheet.Save(test_support::OutputFolder("storage") / "backs_previews_medals.png")) << IMG_GetError();

  const int tables = static_cast<int>(images.background.size());
  Sheet tableSheet(tables * 340 + kGap, 200 + 330 + 3 * kGap);
  for (int k = 0; k < tables; ++k) {
    tableSheet.Blit(Raster(images.background[static_cast<std::size_t>(k)], 320, 180), kGap + k * 340, kGap);
    tableSheet.Blit(Raster(images.backgroundPortrait[static_cast<std::size_t>(k)], 180, 320), kGap + k * 340, 200 + 2 * kGap);
  }
  EXPECT_TRUE(tableSheet.Save(test_support::OutputFolder("storage") / "backgrounds.png")) << IMG_GetError();
}

// The card's corners are cut round and smooth: outside the curve is clear, the edge is blended.
TEST_F(ContactSheetTest, CardsHaveAntiAliasedRoundCorners) {
  const auto& g = ImageSettings::instance().cardFaceGroups.at(2);
  for (const auto& bitmap : {Raster(g.FaceSprite(1, 0), 200, 280),
                             Raster(ImageSettings::instance().cardbackHiResolurion.at(0), 200, 280)}) {
    EXPECT_EQ(At(bitmap, 0, 0).a, 0);
    EXPECT_EQ(At(bitmap, 100, 140).a, 255);
    std::set<int> edgeAlphas;
    for (int x = 0; x < 20; ++x) edgeAlphas.insert(At(bitmap, x, 2).a);
    EXPECT_GE(edgeAlphas.size(), 3u) << "the corner edge is not blended";
  }
}

// The index shows in the suit's ink in the top-left corner: red and black, or the four colours of
// a four-colour set.
TEST_F(ContactSheetTest, IndicesAreInkedInTheSuitColour) {
  for (const auto& g : ImageSettings::instance().cardFaceGroups) {
    for (int suit = 0; suit < 4; ++suit) {
      const Bitmap face = Raster(g.FaceSprite(suit, 12), 200, 280);
      const platform::Color ink = g.Ink(suit);
      const auto near = [](std::uint8_t value, float channel) { return std::abs(value - channel * 255.0f) < 40.0f; };
      int inked = 0;
      for (int y = 8; y < 70; ++y) {
        for (int x = 8; x < 90; ++x) {
          const Pixel p = At(face, x, y);
          if (near(p.r, ink.r) && near(p.g, ink.g) && near(p.b, ink.b)) ++inked;
        }
      }
      EXPECT_GT(inked, 150) << g.nameGroup << " suit " << suit;
    }
  }
}

// The three courts of every set tell themselves apart by their outline, not only by the letter
// in the corner: drawn small, each pair differs over a good part of the picture (100 x 130,
// fitted to the large suit's place, inset by the set's margins).
TEST_F(ContactSheetTest, JacksQueensAndKingsDifferAtAGlance) {
  constexpr int kW = 50, kH = 70;
  for (const auto& g : ImageSettings::instance().cardFaceGroups) {
    std::vector<Bitmap> courts;
    for (int rank0 = 10; rank0 < 13; ++rank0) courts.push_back(Raster(g.FaceSprite(3, rank0), kW, kH));
    const platform::Vec2 sides = g.offsetSuitLarge.at(3);
    const platform::Vec2 topBottom = g.offsetTopBottomSuitLarge.at(3);
    const float areaW = (1 - sides.x - sides.y) * kW, areaH = (1 - topBottom.x - topBottom.y) * kH;
    const float scale = std::min(areaW / 100, areaH / 130);
    const float x0 = sides.x * kW + (areaW - 100 * scale) / 2, y0 = topBottom.x * kH + (areaH - 130 * scale) / 2;
    const int left = static_cast<int>(x0), right = static_cast<int>(x0 + 100 * scale);
    const int top = static_cast<int>(y0), bottom = static_cast<int>(y0 + 130 * scale);
    for (std::size_t a = 0; a < courts.size(); ++a) {
      for (std::size_t b = a + 1; b < courts.size(); ++b) {
        int differing = 0;
        for (int y = top; y < bottom; ++y) {
          for (int x = left; x < right; ++x) {
            const Pixel p = At(courts[a], x, y);
            const Pixel q = At(courts[b], x, y);
            const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            if (d > 120) ++differing;
          }
        }
        EXPECT_GT(differing, (right - left) * (bottom - top) / 8) << g.nameGroup << " courts " << a << " and " << b;
      }
    }
  }
}

// Faces of one set differ from one another: no two cards share a picture.
TEST_F(ContactSheetTest, EveryFaceOfASetIsDistinct) {
  const auto& g = ImageSettings::instance().cardFaceGroups.at(2);
  std::set<std::vector<std::uint8_t>> seen;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank0 = 0; rank0 < 13; ++rank0) {
      EXPECT_TRUE(seen.insert(Raster(g.FaceSprite(suit, rank0), 50, 70).rgba).second)
          << "suit " << suit << " rank0 " << rank0;
    }
  }
}

}  // namespace
}  // namespace storage::art

namespace storage::art {
namespace {

// The relative luminance of sRGB colour channels in [0, 1], as the accessibility guidelines
// define it, and the contrast ratio of two such luminances.
double Luminance(double r, double g, double b) {
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Each set's index ink against its own card's paper (the margin beside the large suit, from below
// the tallest index to the card's foot, where the paper is darkest): at least 7:1, so the rank
// reads for players with low vision.
TEST_F(ContactSheetTest, EveryFaceSetsIndexStandsOutOfItsCardBySevenToOne) {
  constexpr double kLeast = 7.0;
  constexpr int kW = 250, kH = 350;
  const auto& images = ImageSettings::instance();
  ASSERT_FALSE(images.cardFaceGroups.empty());
  for (const auto& g : images.cardFaceGroups) {
    const Bitmap ace = Raster(g.FaceSprite(3, 0), kW, kH);
    double lightest = 0.0, darkest = 1.0;
    for (int y = 200; y < kH - 20; y += 4) {
      for (int x = 10; x < 44; x += 4) {
        const Pixel p = At(ace, x, y);
        ASSERT_EQ(p.a, 255) << g.nameGroup << ": the card is opaque beside its pictures";
        const double l = Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0);
        lightest = std::max(lightest, l);
        darkest = std::min(darkest, l);
      }
    }
    for (int suit = 0; suit < 4; ++suit) {
      const platform::Color ink = g.Ink(suit);
      const double inkLuminance = Luminance(ink.r, ink.g, ink.b);
      // The worse of the paper's two ends against the ink.
      const double ratio = std::min(Contrast(inkLuminance, lightest), Contrast(inkLuminance, darkest));
      EXPECT_GE(ratio, kLeast) << g.nameGroup << " suit " << suit;
    }
  }
}

}  // namespace
}  // namespace storage::art
