/*
 * Passes a press on the felt to the table's controller, when there is one.
 */
#include "table/FeltTouch.h"

#include "table/ICardActions.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {

void FeltTouch::OnPointerDown(const platform::PointerEvent& /*event*/) {
  if (view_.manager) view_.manager->OnClickAnywhere();
}

}  // namespace table
