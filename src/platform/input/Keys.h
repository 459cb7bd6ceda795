#pragma once

namespace platform {

// Keys the game listens to. Escape is the back key (Android's back button maps to it).
enum class Key {
  Unknown,
  Escape,
  Enter,
  Space,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  PageUp, PageDown, Home, End,
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// "Escape", "A", "F2", ...; "Unknown" for anything else.
const char* KeyName(Key key);

}  // namespace platform
