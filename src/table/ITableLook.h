#pragma once

namespace table {

// The table's look as the settings window and the picture choosers change it:
// each call shows at once, on the table behind the windows, what the settings
// now say.
class ITableLook {
public:
  virtual ~ITableLook() = default;
  // The appearance options (counters, hand, the rest) and the background.
  virtual void UpdateViewSettings() = 0;
  // Every card's lock with the dimming option as it is now.
  virtual void HighLightFreeCards() = 0;
  // The free cells the count and the hand show, cards in them moved along.
  virtual void VisibleSlotFreeCell() = 0;
  // The chosen face set on every card.
  virtual void ChangeCardFace() = 0;
  // The chosen table picture.
  virtual void ShowBackground() = 0;
};

} // namespace table
