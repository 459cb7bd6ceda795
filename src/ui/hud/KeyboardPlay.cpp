/*
 * Turns key presses into moves in two steps: the first key marks a place and stores it in
 * selected_, the second clears the mark and asks the game for the move. The result of OnKey tells
 * the caller whether the key was used up.
 */
#include "ui/hud/KeyboardPlay.h"

#include "control/stage/IHUDGameActions.h"

namespace ui {

using platform::Key;
using solver::Place;

std::optional<Place> KeyboardPlay::PlaceOf(Key key) {
  // Relies on the digit keys having consecutive values; Num3 gives column 2, counted from zero.
  if (key >= Key::Num1 && key <= Key::Num8) return Place::Column(static_cast<int>(key) - static_cast<int>(Key::Num1));
  switch (key) {
    case Key::A:
    case Key::Q:
      return Place::Cell(0);
    case Key::B:
    case Key::W:
      return Place::Cell(1);
    case Key::C:
    case Key::E:
      return Place::Cell(2);
    case Key::D:
    case Key::R:
      return Place::Cell(3);
    case Key::H:
      return Place::Home();
    default:
      return std::nullopt;
  }
}

bool KeyboardPlay::OnKey(const platform::KeyEvent& event, control::IHUDGameActions& game) {
  if (event.ctrl || event.alt) return false;
  if (event.key == Key::Space) {
    if (!selected_) return false;
    // Copied first, since Clear empties selected_.
    const Place place = *selected_;
    Clear(&game);
    game.TapPlace(place);
    return true;
  }
  const auto place = PlaceOf(event.key);
  if (!place) return false;
  if (!selected_) {
    // Nothing leaves the foundations; H alone asks for a hint.
    if (place->kind == solver::PlaceKind::Foundation) return false;
    // A refused mark selects nothing, yet the key still counts as taken.
    if (game.MarkPlace(*place)) selected_ = place;
    return true;
  }
  const Place from = *selected_;
  Clear(&game);
  if (from != *place) game.MovePlace(from, *place);
  return true;
}

void KeyboardPlay::Clear(control::IHUDGameActions* game) {
  if (!selected_) return;
  selected_.reset();
  if (game) game->MarkPlace(std::nullopt);
}

}  // namespace ui
