// Draws the application icon at the sizes desktop icon themes use, from the first face set's SVG
// faces (as the settings preview fans them), into OUTDIR/hicolor/NxN/apps/<application id>.png.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "backends/render/SvgRasterizer.h"
#include "platform/ProductSettings.h"
#include "platform/scene/SpriteRegistry.h"
#include "storage/ImageSettings.h"
#include "storage/art/FaceFanArt.h"
#include "storage/art/GameArt.h"

namespace {

// Each size is drawn afresh from the vector icon, not scaled from a larger picture.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it and
// freeing the surface leaves the pixels alone. The pitch of width * 4 requires rows without
// padding. The const_cast is there because SDL takes a mutable pointer; saving only reads.
bool WritePng(const platform::Bitmap& bitmap, const std::filesystem::path& path) {
  // The bitmap's bytes are R, G, B, A in memory order, which SDL calls ABGR8888 on little-endian.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                                            bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-icons OUTDIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  try {
    const auto& images = storage::ImageSettings::instance();
    if (images.cardFaceGroups.empty()) throw std::runtime_error("no face set");
    platform::SpriteRegistry sprites;
    storage::art::RegisterGameArt(sprites, images);
    const auto icon = storage::art::AppIcon(sprites, images.cardFaceGroups.front());
    if (!icon) throw std::runtime_error("the first face set's faces are missing");
    for (int size : kSizes) {
      const auto folder = out / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
      std::filesystem::create_directories(folder);
      const auto path = folder / (std::string(platform::product::kApplicationId) + ".png");
      if (!WritePng(backends::SvgRasterizer::Rasterize(*icon->svg, size, size), path)) throw std::runtime_error("can't write " + path.string());
    }
  } catch (const std::exception& e) {
    std::cerr << "make-icons: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
