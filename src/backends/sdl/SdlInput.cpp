/*
 * Turns SDL events into the game's key and pointer events. TranslateKey looks up the key and adds
 * its modifiers. PointerRouter remembers in source_ who holds the pointer: a press claims it only
 * when it is free, and moves and releases count only from the holder. A release or Cancel frees it
 * again. Positions leave here in output pixels, whichever device they came from.
 */
#include "backends/sdl/SdlInput.h"

namespace backends {
namespace {

using platform::Key;

std::optional<Key> MapKeycode(SDL_Keycode code) {
  // The three ranges are mapped by offset, so Key must list its letters, digits and function keys
  // without gaps in SDL's order: SDLK_c lies 2 past SDLK_a and becomes Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

// Converts window points to output pixels: with a window 800 wide and an output 1600 wide, x 100
// becomes 200. An axis of size 0 keeps its value instead of dividing by zero.
platform::Vec2 Scale(platform::Vec2 p, platform::Vec2 from, platform::Vec2 to) {
  const float sx = from.x > 0.0f ? to.x / from.x : 1.0f;
  const float sy = from.y > 0.0f ? to.y / from.y : 1.0f;
  return {p.x * sx, p.y * sy};
}

}  // namespace

std::optional<platform::KeyEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  auto mapped = MapKeycode(key.keysym.sym);
  if (!mapped) return std::nullopt;
  const Uint16 mod = key.keysym.mod;
  // Each mask covers the left and the right key of its kind.
  return platform::KeyEvent{*mapped, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0};
}

PointerRouter::Result PointerRouter::Press(Source source, platform::Vec2 pixels) {
  source_ = source;
  return {Action::Down, pixels};
}

PointerRouter::Result PointerRouter::Cancel() {
  // With nothing pressed the result is Action::None, so cancelling twice reports one Cancel.
  if (source_ == Source::None) return {};
  source_ = Source::None;
  return {Action::Cancel, {}};
}

PointerRouter::Result PointerRouter::Translate(const SDL_Event& event, platform::Vec2 windowSize,
                                               platform::Vec2 outputSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return {};
      const auto p = Scale({static_cast<float>(b.x), static_cast<float>(b.y)}, windowSize, outputSize);
      if (event.type == SDL_MOUSEBUTTONDOWN) return source_ == Source::None ? Press(Source::Mouse, p) : Result{};
      // After a Cancel the button may still be down; its later release ends here, with no Up
      // following the Cancel.
      if (source_ != Source::Mouse) return {};
      source_ = Source::None;
      return {Action::Up, p};
    }
    case SDL_MOUSEMOTION: {
      const auto& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return {};
      return {Action::Move, Scale({static_cast<float>(m.x), static_cast<float>(m.y)}, windowSize, outputSize)};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& f = event.tfinger;
      // Finger positions come normalized to the window, 0..1.
      const platform::Vec2 p{f.x * outputSize.x, f.y * outputSize.y};
      if (event.type == SDL_FINGERDOWN) {
        if (source_ != Source::None) return {};
        // Only meaningful while source_ is Finger; it tells the holding finger from others that
        // land later.
        finger_ = f.fingerId;
        return Press(Source::Finger, p);
      }
      if (source_ != Source::Finger || f.fingerId != finger_) return {};
      if (event.type == SDL_FINGERMOTION) return {Action::Move, p};
      source_ = Source::None;
      return {Action::Up, p};
    }
    default:
      return {};
  }
}

}  // namespace backends
