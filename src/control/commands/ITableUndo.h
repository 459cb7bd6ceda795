#pragma once

namespace control {

// What undoing a table move needs of the table beyond moving the card back: the card's lock
// cleared, and the last move dropped from the saved move list.
class ITableUndo {
 public:
  virtual ~ITableUndo() = default;
  virtual void UnlockCard(int id) = 0;
  virtual void RemoveDataCard() = 0;
};

}  // namespace control
