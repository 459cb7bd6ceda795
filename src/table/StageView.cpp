/*
 * Turns the card ids that commands carry into card views and hands the work to the table view,
 * which holds all the table's state.
 */
#include "table/StageView.h"

#include <stdexcept>

#include "table/SolitaireStageViewHelperClass.h"

namespace table {

void StageView::Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
                     const std::vector<int>& tableau_stack_holder,
                     const std::vector<SolitaireEngine::Card>& startingCards, const DealContract& dealContract) {
  view_.Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder, startingCards, dealContract);
}

// Replaces the whole stored list, so an empty vector drops the places of an earlier deal.
void StageView::SetDealOverflow(std::vector<DealOverflow> places) { view_.dealOverflow = std::move(places); }

void StageView::Restart(const std::vector<int>& list, std::function<void()> callback) {
  view_.Reset(list, std::move(callback));
}

void StageView::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
  // Both ends are checked before either lookup, so one unknown id leaves the table untouched.
  if (!view_.hasCardById(id) || !view_.hasCardById(destination_id)) return;
  CardItem* card = view_.getCardById(id);
  CardItem* destination = view_.getCardById(destination_id);
  if (move_back_to_parent) {
    // The current parent goes along as the place to return to; `animation` has no effect on this
    // path.
    view_.ShowMoveHint(card, destination, card->parentCard());
    return;
  }
  view_.MoveCard(card, destination, animation, false, {});
}

CardItem* StageView::Known(int id) const {
  if (!view_.hasCardById(id)) throw std::out_of_range("can't find card!");
  return view_.getCardById(id);
}

void StageView::TurnCard(int id) {
  CardItem* card = Known(id);
  // Toggles: an open card is asked to close, so the result depends on its face at the time of the
  // call.
  card->openCard(!card->isOppened);
}

void StageView::ShakeCard(int id) { view_.ShakeCard(Known(id)); }

void StageView::BlinkCard(int id) { view_.blinkStack(Known(id), true); }

void StageView::UnblinkAll() { view_.UnblinkAll(); }

int StageView::ShiftDeck(bool forward) { return view_.ShiftDeck(forward); }

void StageView::TurnDeck(bool forward) { view_.TurnDeck(forward); }

}  // namespace table
