/*
 * Draws a world into a surface in memory and passes injected input straight to the world's events.
 * MakeTarget builds a chain of surface, SDL software renderer and Renderer, each relying on the
 * one before, so they are torn down from the far end. Input and Advance act on the world alone.
 * The picture changes on Render, and SavePng, PixelAt and Pixels read what the surface holds at
 * that moment.
 */
#include "backends/headless/HeadlessHost.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace backends {
namespace {

constexpr const char* kTag = "Headless";

}  // namespace

HeadlessHost::HeadlessHost(platform::World& world, int width, int height, Renderer::Keeping keeping)
    : world_(world), width_(std::max(1, width)), height_(std::max(1, height)), keeping_(keeping) {
  MakeTarget();
}

HeadlessHost::~HeadlessHost() {
  // The renderer's textures go before the SDL renderer they belong to.
  renderer_.reset();
  // surface_ is freed after this, as a member, so the software renderer never outlives the pixels
  // it draws into.
  sdlRenderer_.reset();
}

void HeadlessHost::MakeTarget() {
  world_.SetScreenSize(width_, height_);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
  RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  if (!sdl) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  if (renderer_) {
    // Keep the fonts and caches' owner, but its textures belong to the old SDL renderer.
    renderer_.reset();
  }
  // Assigning the SDL renderer first destroys the old one while its surface still exists; swapping
  // these two lines would free that surface too early.
  sdlRenderer_ = std::move(sdl);
  surface_ = std::move(surface);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), FontLibrary::DefaultFolders(), keeping_);
}

void HeadlessHost::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  renderer_.reset();
  sdlRenderer_.reset();
  MakeTarget();
}

void HeadlessHost::Advance(double seconds) {
  if (!afterFrame_) {
    world_.Advance(seconds);
    return;
  }
  // The world's own stepping, one frame at a time.
  const double step = world_.FrameStep() > 0.0 ? world_.FrameStep() : 1.0 / 60.0;
  // Repeated subtraction can leave a tiny remainder, and the threshold keeps it from running as
  // one more frame. With a step of 0.1, 0.25 seconds runs frames of 0.1, 0.1 and 0.05; zero or
  // less runs none.
  for (double left = seconds; left > step * 1e-6;) {
    const double dt = std::min(step, left);
    world_.RunFrame(dt);
    left -= dt;
    afterFrame_();
  }
}

void HeadlessHost::PointerDown(platform::Vec2 screen) { world_.Events().PointerDown(screen); }

void HeadlessHost::Wheel(platform::Vec2 screen, float notches) { world_.Events().Wheel(screen, notches); }
void HeadlessHost::PointerMove(platform::Vec2 screen) { world_.Events().PointerMove(screen); }
void HeadlessHost::PointerUp(platform::Vec2 screen) { world_.Events().PointerUp(screen); }

// No frame runs between the two events; the same holds for Drag and Key. Call Advance between
// separate pointer calls when the world needs time to pass.
void HeadlessHost::Tap(platform::Vec2 screen) {
  PointerDown(screen);
  PointerUp(screen);
}

void HeadlessHost::Drag(platform::Vec2 from, platform::Vec2 to, int steps) {
  PointerDown(from);
  steps = std::max(1, steps);
  // Counting from 1 skips the starting point and ends on the target: four steps from x 0 to 100
  // move to 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(from + (to - from) * t);
  }
  PointerUp(to);
}

void HeadlessHost::Key(platform::KeyEvent event) {
  world_.Events().KeyDown(event);
  world_.Events().KeyUp(event);
}

platform::Vec2 HeadlessHost::ScreenCenterOf(const platform::Node& node) const {
  return world_.CanvasToScreen(node.WorldRect().Center());
}

void HeadlessHost::LayOutTexts() { renderer_->LayOutTexts(world_); }

void HeadlessHost::Render() {
  renderer_->Draw(world_);
  // Commands are batched; flushing puts every pixel into the surface.
  SDL_RenderFlush(sdlRenderer_.get());
}

bool HeadlessHost::SavePng(const std::filesystem::path& path) const {
  // A folder that can't be made isn't reported here; the write below then fails and is logged.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    platform::Log::Error(kTag, "can't write " + path.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Rgba8 HeadlessHost::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  // Rows lie pitch bytes apart, which can be more than width * 4. With a pitch of 64, pixel (3, 2)
  // starts at byte 2 * 64 + 3 * 4 = 140.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  Rgba8 out;
  SDL_GetRGBA(pixel, surface_->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

std::vector<std::uint32_t> HeadlessHost::Pixels() const {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(surface_->w) * surface_->h);
  for (int y = 0; y < surface_->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    // Copying row by row drops any padding at the row ends. ARGB8888 already is 0xAARRGGBB as a
    // 32-bit value, so nothing needs converting.
    std::memcpy(out.data() + static_cast<std::ptrdiff_t>(y) * surface_->w, row, static_cast<std::size_t>(surface_->w) * 4);
  }
  return out;
}

}  // namespace backends
