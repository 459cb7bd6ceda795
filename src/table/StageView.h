#pragma once

#include "table/IViewBaseCommands.h"

namespace table {

class CardItemsDeck;
class SolitaireStageViewHelperClass;

// The table's command interface: forwards each command to the table view.
class StageView : public IViewBaseCommands {
 public:
  StageView(SolitaireStageViewHelperClass& view, CardItemsDeck* deck) : view_(view), deck_(deck) {}

  void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
            const std::vector<int>& tableau_stack_holder, const std::vector<SolitaireEngine::Card>& startingCards,
            const DealContract& dealContract) override;
  void SetDealOverflow(std::vector<DealOverflow> places) override;
  void Restart(const std::vector<int>& list, std::function<void()> callback) override;
  // Unknown ids are ignored; with move_back_to_parent the card shows the move and comes back.
  void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
  // These raise "can't find card!" for an unknown id.
  void TurnCard(int id) override;
  void ShakeCard(int id) override;
  void BlinkCard(int id) override;
  void UnblinkAll() override;
  int ShiftDeck(bool forward) override;
  void TurnDeck(bool forward) override;

  CardItemsDeck* Deck() const { return deck_; }

 private:
  class CardItem* Known(int id) const;

  SolitaireStageViewHelperClass& view_;
  CardItemsDeck* deck_;
};

}  // namespace table
