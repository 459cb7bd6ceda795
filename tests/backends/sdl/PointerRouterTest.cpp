/*
 * Passes hand-built SDL events to the pointer router and checks the single stream of down, move,
 * up and cancel actions it makes of mouse and touch input. The router remembers the current press
 * between events, so the order of the calls in a test matters. Positions come out in output
 * pixels, whatever units the event used. The last test covers the separate translation of SDL key
 * events, which needs no router.
 */
#include <gtest/gtest.h>

#include "backends/sdl/SdlInput.h"

namespace backends {
namespace {

using Action = PointerRouter::Action;

// A 400 x 800 point window drawn at 800 x 1600 pixels (a 2x high-DPI screen).
constexpr platform::Vec2 kWindow{400, 800};
constexpr platform::Vec2 kPixels{800, 1600};

// The position is in window points. A `which` of 0 plays a real mouse, while SDL_TOUCH_MOUSEID
// marks the mouse events SDL makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class PointerRouterTest : public ::testing::Test {
 protected:
  PointerRouter::Result Feed(const SDL_Event& e) { return router.Translate(e, kWindow, kPixels); }
  PointerRouter router;
};

TEST_F(PointerRouterTest, MousePressMovesAndReleasesInOutputPixels) {
  EXPECT_EQ(Feed(MouseMotion(10, 10)).action, Action::None) << "hovering is not a drag";
  const auto down = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  EXPECT_EQ(down.action, Action::Down);
  // Points are scaled by output size over window size, here 800 / 400 = 2 across and 1600 / 800 =
  // 2 down.
  EXPECT_EQ(down.pixels, (platform::Vec2{200, 400}));
  EXPECT_EQ(Feed(MouseMotion(110, 200)).action, Action::Move);
  const auto up = Feed(MouseButton(SDL_MOUSEBUTTONUP, 120, 210));
  EXPECT_EQ(up.action, Action::Up);
  EXPECT_EQ(up.pixels, (platform::Vec2{240, 420}));
  EXPECT_FALSE(router.Pressed());
}

TEST_F(PointerRouterTest, OtherMouseButtonsDoNotPress) {
  EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)).action, Action::None);
  EXPECT_FALSE(router.Pressed());
}

TEST_F(PointerRouterTest, OneTouchIsOnePointerEvenWithTheMouseEventsSdlMakesOfIt) {
  const auto down = Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  EXPECT_EQ(down.action, Action::Down);
  // A finger's fractions are scaled by the output size directly: 0.25 * 800 = 200 and 0.5 * 1600 =
  // 800.
  EXPECT_EQ(down.pixels, (platform::Vec2{200, 800}));
  // The same touch arrives again as a mouse press at the same place, (100, 400) in points. Taking
  // it too would press twice for one tap.
  EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 400, SDL_TOUCH_MOUSEID)).action, Action::None);
  EXPECT_EQ(Feed(MouseMotion(100, 410, SDL_TOUCH_MOUSEID)).action, Action::None);
  EXPECT_EQ(Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.55f)).action, Action::Move);
  EXPECT_EQ(Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.6f)).action, Action::Up);
  // The mouse copy of the release comes when the finger's press is already over, and must not
  // produce a second up.
  EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 480, SDL_TOUCH_MOUSEID)).action, Action::None);
}

TEST_F(PointerRouterTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  Feed(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)).action, Action::None);
  EXPECT_EQ(Feed(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.9f)).action, Action::None);
  // Lifting the ignored finger must not end the first finger's press, so releases are matched by
  // finger id.
  EXPECT_EQ(Feed(Finger(SDL_FINGERUP, 2, 0.8f, 0.9f)).action, Action::None);
  EXPECT_EQ(Feed(Finger(SDL_FINGERUP, 1, 0.1f, 0.1f)).action, Action::Up);
  // The press is free again, so a finger that was ignored before can now start one of its own.
  EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)).action, Action::Down);
}

TEST_F(PointerRouterTest, CancelDropsAPressOnce) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  // Cancel ends the press without any SDL event and reports it once. With nothing pressed it
  // returns None, so calling it again does no harm.
  EXPECT_EQ(router.Cancel().action, Action::Cancel);
  EXPECT_EQ(router.Cancel().action, Action::None);
  EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONUP, 1, 1)).action, Action::None) << "the release of a cancelled press";
}

// Runs key codes and modifiers through TranslateKey. An empty `key` means that the code has no
// counterpart and must give no result, in which case `ctrl` isn't looked at.
TEST(TranslateKeyTest, KeysAndModifiers) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    std::optional<platform::Key> key;
    bool ctrl;
  };
  // Several codes may share one key: the Android back button acts as Escape and the keypad's Enter
  // as Enter. Either Ctrl key sets the same flag.
  const Case cases[] = {
      {SDLK_ESCAPE, KMOD_NONE, platform::Key::Escape, false},
      {SDLK_AC_BACK, KMOD_NONE, platform::Key::Escape, false},
      {SDLK_z, KMOD_LCTRL, platform::Key::Z, true},
      {SDLK_z, KMOD_RCTRL, platform::Key::Z, true},
      {SDLK_a, KMOD_NONE, platform::Key::A, false},
      {SDLK_9, KMOD_NONE, platform::Key::Num9, false},
      {SDLK_F12, KMOD_NONE, platform::Key::F12, false},
      {SDLK_KP_ENTER, KMOD_NONE, platform::Key::Enter, false},
      {SDLK_CAPSLOCK, KMOD_NONE, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SDL_KeyboardEvent e{};
    e.keysym.sym = c.code;
    e.keysym.mod = c.mod;
    const auto got = TranslateKey(e);
    // Has to stop the test on a mismatch: past this point both sides hold a key or neither does,
    // so after the check for an empty result both can be dereferenced.
    ASSERT_EQ(got.has_value(), c.key.has_value()) << SDL_GetKeyName(c.code);
    if (!got) continue;
    EXPECT_EQ(got->key, *c.key) << SDL_GetKeyName(c.code);
    EXPECT_EQ(got->ctrl, c.ctrl) << SDL_GetKeyName(c.code);
  }
}

}  // namespace
}  // namespace backends
