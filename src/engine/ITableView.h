#pragma once

#include <array>
#include <vector>

#include "engine/ICardView.h"

namespace SolitaireEngine {

// The live table as the engine consults it. The table view implements it; the engine reads it
// at the moment of each query and never moves a card through it. Its only changes are the
// lock on a card view (ICardView::SetHide), dropping a card from the automatic-move list and
// the multi-card warning.
class ITableView {
 public:
  static constexpr int FREE_CELL_COUNT = 4;

  virtual ~ITableView() = default;

  // Pile bases; follow childCard from a slot for its pile, bottom to top.
  virtual std::vector<ICardView*> FoundationSlots() const = 0;  // diamonds, hearts, clubs, spades
  virtual std::vector<ICardView*> TableauSlots() const = 0;     // 8, left to right
  virtual std::vector<ICardView*> FreeCellSlots() const = 0;    // 4, shown or not
  // Whether free-cell slot i is in play (the number of free cells is a setting).
  virtual bool IsFreeCellActive(int index) const = 0;
  // Holder ids of the free-cell slots, in slot order.
  virtual std::array<int, FREE_CELL_COUNT> FreeCellIds() const = 0;

  // The multi-card move capacity: (empty shown free cells + 1) * 2^(empty columns), one empty
  // column fewer when the target itself is an empty column.
  virtual int CountFreeTableu(bool emptyColumn) const = 0;

  // The first card view or slot whose Id is id, or nullptr.
  virtual ICardView* FindCardItem(int id) const = 0;

  // Automatic completion: whether it runs, and taking a card off its list of cards to move.
  virtual bool IsAutoMoveActive() const = 0;
  virtual void RemoveFromAutoMove(ICardView* card) = 0;

  // Blinks the shown free cells with the multi-card prompt, after a run too long to move.
  virtual void ShowFreeCellWaring(bool show, ICardView* card) = 0;
};

}  // namespace SolitaireEngine
