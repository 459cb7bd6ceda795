#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "backends/render/Renderer.h"
#include "backends/render/SdlHandles.h"
#include "platform/input/Keys.h"
#include "platform/scene/Geometry.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace backends {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(Rgba8, Rgba8) = default;
};

// Runs a world without a window: on its virtual clock, with pointer and key events injected in
// pixels of a virtual screen, rendered offscreen by the same renderer as the window. Needs no
// display and no video driver.
class HeadlessHost {
 public:
  // The world must outlive the host; its screen size becomes width x height. `keeping` says
  // where frames are kept between paints (the texture a GPU renderer needs, or the target).
  HeadlessHost(platform::World& world, int width, int height,
               Renderer::Keeping keeping = Renderer::Keeping::Automatic);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  platform::World& GetWorld() { return world_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A new virtual screen size (the canvas scale follows).
  void Resize(int width, int height);

  // Runs frames of the virtual clock for this long.
  void Advance(double seconds);
  // Runs after each frame Advance runs, for a test that looks at every frame.
  void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

  // Pointer input in screen pixels, y down.
  void PointerDown(platform::Vec2 screen);
  void PointerMove(platform::Vec2 screen);
  void PointerUp(platform::Vec2 screen);
  // Down and up at one point.
  void Tap(platform::Vec2 screen);
  // Down at `from`, `steps` moves along the line to `to`, up there.
  void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 8);
  // A turn of the mouse wheel with the pointer at a point, in notches (positive: away).
  void Wheel(platform::Vec2 screen, float notches);
  // A press and its release.
  void Key(platform::KeyEvent event);
  void Key(platform::Key key) { Key(platform::KeyEvent{key}); }

  // The centre of a node's rect in screen pixels, where a finger would touch it.
  platform::Vec2 ScreenCenterOf(const platform::Node& node) const;

  // Paints the scene offscreen. The pixels stay until the next render.
  void Render();
  // Lays the scene's texts out as Render would, painting no pixel: GetRenderer().LastTexts()
  // tells where each went.
  void LayOutTexts();
  // Writes the last render as PNG; false (logged) when it can't.
  bool SavePng(const std::filesystem::path& path) const;
  // A pixel of the last render; transparent black outside the screen.
  Rgba8 PixelAt(int x, int y) const;
  // Every pixel of the last render, row by row, as 0xAARRGGBB.
  std::vector<std::uint32_t> Pixels() const;

  Renderer& GetRenderer() { return *renderer_; }

 private:
  void MakeTarget();

  platform::World& world_;
  int width_;
  int height_;
  Renderer::Keeping keeping_;
  std::function<void()> afterFrame_;
  SurfacePtr surface_;
  RendererPtr sdlRenderer_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace backends
