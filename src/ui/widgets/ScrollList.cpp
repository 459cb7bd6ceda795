/*
 * Lays a window of rows_ slots over items_ items and tells the owner through showRow which item
 * each slot holds. Keys, taps, drags and the wheel end in Select, ScrollTo or onActivate; the
 * first two update first_ and selected_ and have Show refill the rows. first_ stays between 0 and
 * LastFirst(), so Setup, which sets the counts, comes before any scrolling.
 */
#include "ui/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/world/World.h"

namespace ui {

void ScrollList::Setup(int items, int rows, float rowHeight, int first, int selected) {
  items_ = std::max(0, items);
  rows_ = std::max(1, rows);
  rowHeight_ = rowHeight > 0.0f ? rowHeight : 1.0f;
  // A selection out of range becomes none; it is not moved to the nearest item.
  selected_ = selected >= 0 && selected < items_ ? selected : -1;
  // LastFirst needs the new items_ and rows_, so they are set above. With 20 items in 6 rows a
  // first of 17 becomes 14.
  first_ = std::clamp(first, 0, LastFirst());
  dragRest_ = 0.0f;
  Show();
}

int ScrollList::LastFirst() const { return std::max(0, items_ - rows_); }

void ScrollList::ScrollTo(int first) {
  const int clamped = std::clamp(first, 0, LastFirst());
  if (clamped == first_) return;
  first_ = clamped;
  Show();
}

void ScrollList::Select(int item) {
  // A negative item clears the selection, one past the end takes the last.
  const int chosen = item >= 0 && items_ > 0 ? std::min(item, items_ - 1) : -1;
  selected_ = chosen;
  if (chosen >= 0) {
    if (chosen < first_) first_ = chosen;
    // With 6 rows from item 0, choosing item 8 makes 3 the first, so items 3 to 8 show.
    if (chosen >= first_ + rows_) first_ = chosen - rows_ + 1;
  }
  Show();
  // Runs on every call, even when the same item is chosen again, and after the rows are refilled.
  if (onSelect) onSelect(selected_);
}

bool ScrollList::OnKey(const platform::KeyEvent& event) {
  using platform::Key;
  if (items_ == 0 || event.ctrl || event.alt) return false;
  // With nothing selected this is the item just above the view, so Down lands on the first visible
  // one.
  const int from = selected_ < 0 ? first_ - 1 : selected_;
  switch (event.key) {
    case Key::Up:
      Select(std::max(0, selected_ < 0 ? first_ : from - 1));
      return true;
    case Key::Down:
      Select(std::min(items_ - 1, from + 1));
      return true;
    case Key::PageUp:
      Select(std::max(0, (selected_ < 0 ? first_ : from) - rows_));
      return true;
    case Key::PageDown:
      Select(std::min(items_ - 1, (selected_ < 0 ? first_ : from) + rows_));
      return true;
    case Key::Home:
      Select(0);
      return true;
    case Key::End:
      Select(items_ - 1);
      return true;
    case Key::Enter:
      if (selected_ < 0 || !onActivate) return false;
      onActivate(selected_);
      return true;
    default:
      return false;
  }
}

bool ScrollList::TakesKey(const platform::Node& node, const platform::KeyEvent& event) {
  const ScrollList* list = node.GetComponent<ScrollList>();
  if (!list || list->items_ == 0 || event.ctrl || event.alt) return false;
  switch (event.key) {
    case platform::Key::Up:
      // At either end the key is left to the focus: of 5 items, Down is taken up to item 3 but not
      // at item 4. With no selection Down is taken and Up is not.
      return list->selected_ > 0;
    case platform::Key::Down:
      return list->selected_ < list->items_ - 1;
    case platform::Key::Enter:
      return list->selected_ >= 0 && list->onActivate != nullptr;
    default:
      return false;
  }
}

void ScrollList::Awake() {
  // A second Awake must not add a second listener, or each key would move the selection twice.
  if (listening_ || !GetWorld()) return;
  listening_ = true;
  GetWorld()->Events().AddKeyListener(*this, [this](const platform::KeyEvent& e) {
    if (!GetNode().ActiveInHierarchy() || (hasKeys && !hasKeys())) return;
    OnKey(e);
  });
}

void ScrollList::OnBeginDrag(const platform::PointerEvent&) { dragRest_ = 0.0f; }

void ScrollList::OnDrag(const platform::PointerEvent& event) {
  // The rows follow the finger: pulling up (canvas y grows) brings later items up.
  dragRest_ += event.canvasDelta.y;
  // The cast drops the fraction in both directions and the rest is kept: at a row height of 80, a
  // drag of 190 scrolls 2 rows and leaves 30 for the next event.
  const int rows = static_cast<int>(dragRest_ / rowHeight_);
  if (rows == 0) return;
  dragRest_ -= static_cast<float>(rows) * rowHeight_;
  ScrollBy(rows);
}

void ScrollList::OnPointerClick(const platform::PointerEvent& event) {
  const int slot = SlotAt(event.canvasPosition);
  if (slot < 0 || first_ + slot >= items_) return;
  const int item = first_ + slot;
  // Without onActivate a second tap just selects the item again.
  if (item == selected_ && onActivate) {
    onActivate(item);
    return;
  }
  Select(item);
}

bool ScrollList::OnScroll(const platform::PointerEvent&, float notches) {
  if (items_ <= rows_) return false;
  // A wheel turned away from the player goes back towards the top.
  const int rows = -static_cast<int>(std::lround(notches * kWheelRows));
  ScrollBy(rows == 0 ? (notches > 0 ? -1 : 1) : rows);
  return true;
}

int ScrollList::SlotAt(platform::Vec2 canvas) const {
  const platform::Node& node = GetNode();
  const platform::Vec3 at = node.WorldPosition();
  const platform::Vec2 scale = node.WorldScale();
  const float height = node.Size().y * scale.y;
  // Canvas y grows upwards, so the top edge is the pivot's height plus what lies above it. At y
  // 500 with pivot 0.5 and height 400 the top is 700; with a step of 80 a point at y 500 is in
  // slot 2.
  const float top = at.y + (1.0f - node.Pivot().y) * height;
  const float step = rowHeight_ * scale.y;
  // A point just above the list has to be refused here, as the cast below would round it to slot
  // 0.
  if (step <= 0.0f || canvas.y > top) return -1;
  const int slot = static_cast<int>((top - canvas.y) / step);
  return slot < rows_ ? slot : -1;
}

void ScrollList::Show() {
  if (showRow) {
    for (int slot = 0; slot < rows_; ++slot) {
      const int item = first_ + slot;
      // Slots past the last item get -1, so rows left over from a longer list can be emptied.
      showRow(slot, item < items_ ? item : -1, item == selected_ && item < items_);
    }
  }
  if (onScrolled) onScrolled(first_, items_, rows_);
}

}  // namespace ui
