#pragma once

#include <functional>

#include "platform/input/Keys.h"
#include "platform/input/PointerEvent.h"
#include "platform/world/Behaviour.h"

namespace ui {

// A list longer than its room: it shows a window of rows at a time, scrolled by the wheel, a
// drag and the keys. A tap selects a row (a second tap on it activates it); Up, Down, Page Up,
// Page Down, Home and End move the selection and keep it in view; Enter activates it. The rows
// are the owner's nodes, filled by showRow; the list only says which item goes in which row.
// Rows scroll whole: nothing on this canvas cuts a node at the list's edge.
class ScrollList : public platform::Behaviour, public platform::IPointerHandler {
 public:
  // Rows a notch of the wheel moves.
  static constexpr int kWheelRows = 3;

  // Shows item (or nothing, at -1) in the row at slot, selected or not.
  std::function<void(int slot, int item, bool selected)> showRow;
  std::function<void(int item)> onSelect;
  std::function<void(int item)> onActivate;
  // Whether the keys are the list's now (its window faces the player); empty: always.
  std::function<bool()> hasKeys;
  // After every scroll, the first item shown and how many there are, for a scroll bar.
  std::function<void(int first, int items, int rows)> onScrolled;

  // The list's items and rows, the row height in canvas units, and where it stood before (a turn
  // of the window builds the list again). Shows the rows.
  void Setup(int items, int rows, float rowHeight, int first = 0, int selected = -1);

  int First() const { return first_; }
  int Selected() const { return selected_; }
  int Items() const { return items_; }
  int Rows() const { return rows_; }
  // The first item that can stand at the top: the list's end fills the last row.
  int LastFirst() const;

  void ScrollTo(int first);
  void ScrollBy(int rows) { ScrollTo(first_ + rows); }
  // Selects an item (-1: none) and brings it into view.
  void Select(int item);
  // True when the key moved or activated something.
  bool OnKey(const platform::KeyEvent& event);
  // Whether a list on this node would take the key now (Up or Down with a row that way, Enter
  // with a row selected), so the keyboard's focus leaves it to the list.
  static bool TakesKey(const platform::Node& node, const platform::KeyEvent& event);

  void Awake() override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;
  bool OnScroll(const platform::PointerEvent& event, float notches) override;

 private:
  void Show();
  // The row slot under a canvas point, or -1.
  int SlotAt(platform::Vec2 canvas) const;

  int items_ = 0;
  int rows_ = 1;
  float rowHeight_ = 100.0f;
  int first_ = 0;
  int selected_ = -1;
  // Canvas units dragged that have not yet made a whole row.
  float dragRest_ = 0.0f;
  bool listening_ = false;
};

}  // namespace ui
