#pragma once

#include <optional>

#include <SDL.h>

#include "platform/input/Keys.h"
#include "platform/scene/Geometry.h"

namespace backends {

// The platform key for an SDL key press, with the modifiers; nullopt for keys the game doesn't
// know. Android's back button is Escape, the back key.
std::optional<platform::KeyEvent> TranslateKey(const SDL_KeyboardEvent& key);

// Folds the mouse and touch screens into the one pointer the game has, in pixels of the
// renderer's output (which differ from window points on high-DPI screens):
// - the first finger down is the pointer until it lifts; other fingers are ignored;
// - mouse events SDL makes up from touches are ignored, so one touch is one pointer;
// - only the left mouse button presses; motion counts only while pressed.
class PointerRouter {
 public:
  enum class Action { None, Down, Move, Up, Cancel };
  struct Result {
    Action action = Action::None;
    platform::Vec2 pixels;
  };

  // windowSize in window points, outputSize in output pixels.
  Result Translate(const SDL_Event& event, platform::Vec2 windowSize, platform::Vec2 outputSize);
  // Forget any press (focus lost); returns Cancel when one was going on.
  Result Cancel();
  bool Pressed() const { return source_ != Source::None; }

 private:
  enum class Source { None, Mouse, Finger };
  Result Press(Source source, platform::Vec2 pixels);

  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace backends
