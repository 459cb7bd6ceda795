#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backends/render/Renderer.h"
#include "backends/render/SdlHandles.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/FrameMeter.h"
#include "backends/sdl/SdlClipboard.h"
#include "backends/sdl/FrameTrace.h"
#include "backends/sdl/SdlInput.h"
#include "platform/Device.h"
#include "platform/world/StageFit.h"

namespace platform {
class World;
}

namespace backends {

struct WindowConfig {
  std::string title = "FreeCell";
  // Width over height of the first window; it is sized to fit the screen at this shape.
  float aspect = 9.0f / 16.0f;
  // Share of the usable screen height (or width, if that binds first) the window takes.
  float screenShare = 0.9f;
  // Takes the display's shape instead of `aspect`: a landscape canvas on a display wider than
  // tall, else the portrait one.
  bool followDisplay = false;
  bool resizable = true;
  // Where the window was last (size in points); used when it still fits a display, else the
  // first-start size applies.
  std::optional<platform::ScreenRect> placement;
};

// The game's window: runs a world on the real clock, paced by the world's target frame rate and
// vsync; feeds it mouse, touch and keys; keeps the canvas scaled to the window's pixel size
// through resizes (with bars where the window's shape would cut the canvas off); owns the audio
// device.
class WindowHost {
 public:
  // Opens the window; nullptr with the reason in `error` when there is no display to open it on.
  static std::unique_ptr<WindowHost> Open(const WindowConfig& config, std::string& error);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Runs frames until the window is closed or Quit is called. The world gets the quit notice.
  void Run(platform::World& world);
  void Quit() { running_ = false; }
  // Called after each frame is on the screen (the start-up measurement waits for the first table).
  void SetAfterPresent(std::function<void()> afterPresent) { afterPresent_ = std::move(afterPresent); }

  Renderer& GetRenderer() { return *renderer_; }
  IAudio& Audio() { return audio_; }
  SDL_Window* Window() const { return window_.get(); }
  // Output pixels of the window (more than its size in points on high-DPI screens).
  platform::Vec2 PixelSize() const;
  // The window's position and size in points, as the next start may restore them.
  platform::ScreenRect Placement() const;
  // "renderer NAME[ with vsync], W x H pixels" for the log.
  std::string Describe() const;
  // The part of the window the world's screen covers, in output pixels.
  const platform::StageRect& Stage() const { return stage_; }
  // Frames painted and presented so far (frames whose picture did not change are not).
  std::int64_t Presents() const { return presents_; }

 private:
  WindowHost() = default;
  // The window, its SDL renderer and the audio device, without our renderer.
  static std::unique_ptr<WindowHost> OpenWindow(const WindowConfig& config, std::string& error);
  bool CreateWindow(const WindowConfig& config, std::string& error);
  bool PollEvent(SDL_Event& event);
  void Handle(const SDL_Event& event, platform::World& world);
  // A turn of the mouse wheel, at the pointer's place.
  void Wheel(const SDL_MouseWheelEvent& wheel, platform::World& world);
  void Route(PointerRouter::Result result, platform::World& world);
  void SyncScreenSize(platform::World& world);
  void Pace(const platform::World& world, Uint64 frameStart);
  // After a frame that showed nothing new: waits for the next thing due, or input.
  void Sleep(const platform::World& world, Uint64 frameStart);
  // Waits up to this long for an event; true when one came. Unless `wakes`, work handed over
  // from another thread doesn't end the wait (the frame it waits for comes soon anyway).
  bool WaitForEvent(double seconds, bool wakes);
  void Measure(double unixStart, double cpuAtStart, bool presented);
  // Draws and presents a frame; false when the renderer held it back.
  bool Present(const platform::World& world);

  WindowPtr window_;
  RendererPtr sdlRenderer_;
  std::unique_ptr<Renderer> renderer_;
  SdlAudio audio_;
  PointerRouter pointer_;
  SdlClipboard clipboard_;
  platform::StageRect stage_;
  FrameMeter meter_{FrameMeter::PeriodFromEnvironment()};
  FrameTrace trace_ = FrameTrace::FromEnvironment();
  std::function<void()> afterPresent_;
  bool running_ = false;
  bool repaint_ = true;  // the window's content was lost or resized: paint even an unchanged scene
  std::int64_t presents_ = 0;
  bool vsync_ = false;
  bool videoStarted_ = false;
  Uint32 wakeEvent_ = 0;  // posted when another thread hands the frame loop work
  Uint64 lastPresent_ = 0;  // performance counter at the last frame presented
};

}  // namespace backends
