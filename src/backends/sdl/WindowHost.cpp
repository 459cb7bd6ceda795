#include "backends/sdl/WindowHost.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/sdl/DisplayGpu.h"
#include "backends/sdl/SystemLeakScope.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/WindowPlacement.h"
#include "platform/world/World.h"

namespace backends {
namespace {

constexpr const char* kTag = "Window";
// Sprites made at a new size per frame; past it a stretched stand-in shows for a frame, so a
// zoom animation stays smooth.
constexpr int kRasterBudget = 12;

SDL_Point FirstWindowSize(const WindowConfig& config) {
  SDL_Rect usable{0, 0, 1080, 1920};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  constexpr float kCanvasAspect = platform::World::kReferenceLong / platform::World::kReferenceShort;
  const float aspect = !config.followDisplay ? config.aspect
                       : usable.w > usable.h ? kCanvasAspect
                                             : 1.0f / kCanvasAspect;
  float height = usable.h * config.screenShare;
  float width = height * aspect;
  if (width > usable.w * config.screenShare) {
    width = usable.w * config.screenShare;
    height = width / aspect;
  }
  return {std::max(64, static_cast<int>(width)), std::max(64, static_cast<int>(height))};
}

// SDL falls back to its invisible drivers when nothing else starts; a window there is no window,
// unless they were asked for by name.
bool HasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && name == wanted;
}

// GL drivers that rasterize on the CPU (Mesa's llvmpipe, softpipe and swrast, as under Xvfb or
// in a machine without a GPU). There SDL's own software renderer paints the same pixels for a
// fraction of the CPU time, and without the GL driver's code generator in memory.
bool DrawsGlOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  const std::string text = name;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (text.find(software) != std::string::npos) return true;
  }
  return false;
}

// The usable area of every display.
std::vector<platform::ScreenRect> UsableDisplays() {
  std::vector<platform::ScreenRect> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
    displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

}  // namespace

bool WindowHost::CreateWindow(const WindowConfig& config, std::string& error) {
  const std::optional<platform::ScreenRect> kept = platform::WindowPlacement::Fit(config.placement, UsableDisplays());
  const SDL_Point size = kept ? SDL_Point{kept->width, kept->height} : FirstWindowSize(config);
  const SDL_Point at = kept ? SDL_Point{kept->x, kept->y} : SDL_Point{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  if (config.placement && !kept) platform::Log::Info(kTag, "the window's last place fits no display now: opening it anew");
  // Hidden until its renderer is settled: a window remade for another renderer doesn't flash.
  // High-DPI: the renderer draws at the display's pixels, not at the window's points.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_.reset(SDL_CreateWindow(config.title.c_str(), at.x, at.y, size.x, size.y, flags));
  if (!window_) error = SDL_GetError();
  return window_ != nullptr;
}

std::unique_ptr<WindowHost> WindowHost::OpenWindow(const WindowConfig& config, std::string& error) {
  // With neither X nor Wayland around, probing Wayland only prints complaints of its own; X alone
  // fails quietly.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // The window names the desktop entry it belongs to, so docks and task bars show its icon.
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", platform::product::kApplicationId);
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", platform::product::kApplicationId);
  SystemLeakScope systemLibraries;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!HasRealDisplay()) {
    error = "no video device";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->videoStarted_ = true;
  // Touches arrive as finger events; no mouse events are made up from them for us to drop...
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // ...and a mouse doesn't pretend to be a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (!host->CreateWindow(config, error)) return nullptr;
  const bool gpu = DisplayHasGpu(host->window_.get());
  if (gpu) {
    host->sdlRenderer_.reset(
        SDL_CreateRenderer(host->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  if (!gpu || (host->sdlRenderer_ && DrawsGlOnTheCpu(host->sdlRenderer_.get()))) {
    platform::Log::Info(kTag, "no GPU for this display: drawing with SDL's software renderer");
    if (host->sdlRenderer_) {
      // A window that had GL is remade without it.
      host->sdlRenderer_.reset();
      host->window_.reset();
      if (!host->CreateWindow(config, error)) return nullptr;
    }
    // The window's pixels go straight to the display, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    host->sdlRenderer_.reset(SDL_CreateRenderer(host->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!host->sdlRenderer_) {
    platform::Log::Warning(kTag, std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    host->sdlRenderer_.reset(SDL_CreateRenderer(host->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!host->sdlRenderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(host->sdlRenderer_.get(), &info) == 0) {
    host->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    platform::Log::Info(kTag, std::string("renderer ") + info.name + (host->vsync_ ? " with vsync" : ""));
  }
  SDL_SetRenderDrawBlendMode(host->sdlRenderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_ShowWindow(host->window_.get());
  return host;
}

std::unique_ptr<WindowHost> WindowHost::Open(const WindowConfig& config, std::string& error) {
  auto host = OpenWindow(config, error);
  if (!host) return nullptr;
  host->renderer_ = std::make_unique<Renderer>(host->sdlRenderer_.get());
  host->renderer_->SetRasterBudget(kRasterBudget);
  return host;
}

WindowHost::~WindowHost() {
  renderer_.reset();
  SystemLeakScope systemLibraries;
  sdlRenderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

platform::Vec2 WindowHost::PixelSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

platform::ScreenRect WindowHost::Placement() const {
  platform::ScreenRect r;
  SDL_GetWindowPosition(window_.get(), &r.x, &r.y);
  SDL_GetWindowSize(window_.get(), &r.width, &r.height);
  // The position SDL reports is the client area's, inside the window manager's frame; a new
  // window is placed by its frame's corner. So the place kept is the frame's, or every start would
  // open the window lower by the title bar (and right by the border).
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) == 0) {
    r.x -= left;
    r.y -= top;
  }
  return r;
}

std::string WindowHost::Describe() const {
  SDL_RendererInfo info{};
  const std::string name = SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0 ? info.name : "unknown";
  const platform::Vec2 pixels = PixelSize();
  return "renderer " + name + (vsync_ ? " with vsync" : " without vsync") + ", " +
         std::to_string(static_cast<int>(pixels.x)) + " x " + std::to_string(static_cast<int>(pixels.y)) + " pixels";
}

void WindowHost::SyncScreenSize(platform::World& world) {
  const platform::Vec2 pixels = PixelSize();
  const int w = static_cast<int>(pixels.x);
  const int h = static_cast<int>(pixels.y);
  if (w <= 0 || h <= 0) return;
  // Bars keep the width-to-height relation, so the orientation the world reports for its current
  // screen is the one the whole window has.
  const platform::StageRect stage = platform::FitStage(w, h, world.GetOrientation());
  if (stage == stage_ && stage.width == world.ScreenWidth() && stage.height == world.ScreenHeight()) return;
  stage_ = stage;
  world.SetScreenSize(stage.width, stage.height);
}

void WindowHost::Route(PointerRouter::Result result, platform::World& world) {
  auto& events = world.Events();
  result.pixels.x -= static_cast<float>(stage_.x);
  result.pixels.y -= static_cast<float>(stage_.y);
  switch (result.action) {
    case PointerRouter::Action::Down:
      events.PointerDown(result.pixels);
      break;
    case PointerRouter::Action::Move:
      events.PointerMove(result.pixels);
      break;
    case PointerRouter::Action::Up:
      events.PointerUp(result.pixels);
      break;
    case PointerRouter::Action::Cancel:
      events.CancelPointer();
      break;
    case PointerRouter::Action::None:
      break;
  }
}

void WindowHost::Wheel(const SDL_MouseWheelEvent& wheel, platform::World& world) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  const float notches = static_cast<float>(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y);
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const platform::Vec2 pixels = PixelSize();
  const float sx = ww > 0 ? pixels.x / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? pixels.y / static_cast<float>(wh) : 1.0f;
  world.Events().Wheel({static_cast<float>(x) * sx - static_cast<float>(stage_.x),
                        static_cast<float>(y) * sy - static_cast<float>(stage_.y)},
                       notches);
}

void WindowHost::Handle(const SDL_Event& event, platform::World& world) {
  if (wakeEvent_ != 0 && event.type == wakeEvent_) return;  // it has done its job: the loop is awake
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      return;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) {
        if (auto key = TranslateKey(event.key)) world.Events().KeyDown(*key);
      }
      return;
    case SDL_KEYUP:
      if (auto key = TranslateKey(event.key)) world.Events().KeyUp(*key);
      return;
    case SDL_MOUSEWHEEL:
      Wheel(event.wheel, world);
      return;
    case SDL_DROPFILE:
    case SDL_DROPTEXT: {
      // SDL hands the dropped path or text over to us to free.
      std::unique_ptr<char, decltype(&SDL_free)> value(event.drop.file, SDL_free);
      if (!value) return;
      using Drop = platform::EventSystem::Drop;
      world.Events().Dropped({event.type == SDL_DROPFILE ? Drop::Kind::File : Drop::Kind::Text, value.get()});
      return;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SyncScreenSize(world);
          repaint_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          // The window system lost what was on screen.
          repaint_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Route(pointer_.Cancel(), world);
          // The player may not come back: what is kept only at moves is kept now.
          world.NotifyApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          world.NotifyApplicationPause(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          world.NotifyApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          world.NotifyApplicationPause(false);
          repaint_ = true;
          break;
        default:
          break;
      }
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      world.NotifyApplicationPause(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      world.NotifyApplicationPause(false);
      return;
    default: {
      int ww = 0;
      int wh = 0;
      SDL_GetWindowSize(window_.get(), &ww, &wh);
      Route(pointer_.Translate(event, {static_cast<float>(ww), static_cast<float>(wh)}, PixelSize()), world);
    }
  }
}

bool WindowHost::WaitForEvent(double seconds, bool wakes) {
  const int ms = static_cast<int>(std::floor((seconds - 0.0005) * 1000.0));
  if (ms <= 0) return false;
  SystemLeakScope systemLibraries;  // X input methods allocate as they go
  if (SDL_WaitEventTimeout(nullptr, ms) != 1) return false;
  if (wakes || wakeEvent_ == 0) return true;
  SDL_FlushEvent(wakeEvent_);
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void WindowHost::Pace(const platform::World& world, Uint64 frameStart) {
  const int fps = world.GetTime().targetFrameRate;
  if (fps <= 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = 1.0 / fps;
  // Vsync already holds a presented frame to the display; this waits out the rest of the frame
  // at lower rates. Input or a window event ends the wait at once, so a touch never waits for
  // the idle rate.
  while (true) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = target - spent;
    if (left <= 0.0005) return;
    if (WaitForEvent(left, false)) return;
  }
}

void WindowHost::Sleep(const platform::World& world, Uint64 frameStart) {
  // Half a second without a new picture first: an animation may change the scene only in the
  // frames with a fixed step (the card dance), and must not wait out the frames between.
  constexpr double kQuietBeforeSleep = 0.5;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (static_cast<double>(frameStart - lastPresent_) / frequency < kQuietBeforeSleep) {
    Pace(world, frameStart);
    return;
  }
  // Until the nearest routine's wait or, with a tween running, the next frame; never past the
  // longest frame the world takes, since behaviours count time in their Update and a longer
  // gap would be cut short for them.
  const double due = world.SecondsUntilDue(world.MaxDeltaTime());
  const int fps = world.GetTime().targetFrameRate;
  const double frame = fps > 0 ? 1.0 / fps : 0.0;
  const double until = std::max(due, frame);
  while (true) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = until - spent;
    if (left <= 0.0005) return;
    if (WaitForEvent(left, true)) return;
  }
}

bool WindowHost::Present(const platform::World& world) {
  // What the window showed was lost: a partial frame would build on nothing.
  if (repaint_) renderer_->Invalidate();
  repaint_ = false;
  const SDL_Rect viewport{stage_.x, stage_.y, stage_.width, stage_.height};
  SDL_RenderSetViewport(sdlRenderer_.get(), &viewport);
  // A frame held back for sprites still being made: the window keeps showing the last one.
  if (!renderer_->Draw(world)) return false;
  SystemLeakScope systemLibraries;  // the GL driver's swap
  SDL_RenderPresent(sdlRenderer_.get());
  ++presents_;
  lastPresent_ = SDL_GetPerformanceCounter();
  if (afterPresent_) afterPresent_();
  return true;
}

bool WindowHost::PollEvent(SDL_Event& event) {
  SystemLeakScope systemLibraries;  // X input methods allocate as they go
  return SDL_PollEvent(&event) != 0;
}

void WindowHost::Measure(double unixStart, double cpuAtStart, bool presented) {
  if (!meter_.Enabled() && !trace_.Enabled()) return;
  const double cpu = FrameMeter::ThreadCpuSeconds() - cpuAtStart;
  trace_.Add(unixStart, cpu, presented);
  if (meter_.Add(cpu, FrameMeter::WallSeconds(), presented)) {
    platform::Log::Info(kTag, FrameMeter::Describe(meter_.Last()));
  }
}

void WindowHost::Run(platform::World& world) {
  running_ = true;
  repaint_ = true;
  SyncScreenSize(world);
  if (wakeEvent_ == 0) {
    const Uint32 registered = SDL_RegisterEvents(1);
    wakeEvent_ = registered == static_cast<Uint32>(-1) ? 0 : registered;
  }
  renderer_->RasterizeOffThread(&world.GetDispatcher());
  world.SetClipboard(&clipboard_);
  if (wakeEvent_ != 0) {
    world.GetDispatcher().SetWake([type = wakeEvent_] {
      SDL_Event wake{};
      wake.type = type;
      SDL_PushEvent(&wake);
    });
  }
  while (running_) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const bool measured = meter_.Enabled() || trace_.Enabled();
    const double cpuAtStart = measured ? FrameMeter::ThreadCpuSeconds() : 0.0;
    const double unixStart = trace_.Enabled() ? FrameTrace::UnixSeconds() : 0.0;
    SDL_Event event;
    while (PollEvent(event)) Handle(event, world);
    if (!running_) break;
    SyncScreenSize(world);
    world.Tick();
    audio_.PauseWhenSilent();
    // The world may have turned (an orientation option): its screen follows before drawing.
    SyncScreenSize(world);
    // A frame that changes nothing on screen is not painted or presented again.
    const bool present = renderer_->NeedsDraw(world) || repaint_;
    bool presented = false;
    if (present) {
      presented = Present(world);
    } else {
      renderer_->Rest(world.GetTime().realtimeSinceStartup);
    }
    Measure(unixStart, cpuAtStart, presented);
    if (present) {
      Pace(world, frameStart);
    } else {
      Sleep(world, frameStart);
    }
  }
  world.GetDispatcher().SetWake({});
  renderer_->RasterizeOffThread(nullptr);
  world.NotifyApplicationQuit();
  world.SetClipboard(nullptr);
}

}  // namespace backends
