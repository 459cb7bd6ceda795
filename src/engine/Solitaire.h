#pragma once

#include <optional>
#include <vector>

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/IHUDHint.h"
#include "engine/ITableView.h"
#include "engine/Logic.h"

namespace SolitaireEngine {

// The engine of one deal: its store of the deal and the rules that read the table.
// The game controller builds one per deal and keeps it across restarts.
class Solitaire {
 public:
  // table is the live table the rules read; it must outlive the engine.
  Solitaire(std::vector<Card> deck, std::optional<std::vector<ContractCommand>> solutionCommands,
            ITableView* table = nullptr);
  // The rules keep a link to the store, so the engine stays where it was made.
  Solitaire(const Solitaire&) = delete;
  Solitaire& operator=(const Solitaire&) = delete;

  ConstantContainer GetStackHolderId() const { return data.GetStackHolderId(); }
  std::vector<Card> GetStartingCards() const { return data.GetStartingCards(); }
  std::vector<int> GetStartingCardsId() const { return data.GetStartingCardsId(); }

  void Move(int idFrom, int idTo) { data.Move(idFrom, idTo); }
  bool CarriesCardsToSingleSpot(int idFrom, int idTo) const { return data.CarriesCardsToSingleSpot(idFrom, idTo); }
  void TurnCard(int id) { data.TurnCard(id); }
  void Restart() { data.Restart(); }

  int GetParentID(int id) const { return data.IdAnalizator(id).parentId; }
  // The id of the face-down column card that moving id would uncover, or NULL_CARD.
  int ShouldOpenDownCard(int id) const;
  bool IsIdInThronOrThronBase(int id) const;
  bool IsIdInCommunityOrCommunityBase(int id) const;

  bool GetThronCardMove(int id) const { return data.GetThronCardMove(id); }
  void SetThronCardMove(int id, bool isMoved) { data.SetThronCardMove(id, isMoved); }
  bool GetCommunityCardMove(int id) const { return data.GetCommunityCardMove(id); }
  void SetCommunityCardMove(int id, bool isMoved) { data.SetCommunityCardMove(id, isMoved); }

  int ShiftDeck() { return data.ShiftDeck(); }
  void UndoShiftDeck() { data.UndoShiftDeck(); }
  void ReverseDeck(bool isOpenCard) { data.ReverseDeck(isOpenCard); }
  bool IsDeckEmpty() const { return data.IsDeckEmpty(); }
  int DeckRestCardsCount() const { return data.DeckRestCardsCount(); }
  int DeckTotalCardsCount() const { return data.DeckTotalCardsCount(); }
  int GetLastClosedCardInDeck() const { return data.GetLastClosedCardInDeck(); }

  bool CanAttach(int idFrom, int idTo) { return logic.CanAttach(idFrom, idTo); }
  bool HasBetterPlace(int id) { return logic.HasBetterPlace(id); }
  int GetBetterPlace(int id) { return logic.GetBetterPlace(id); }

  std::vector<ContractCommand> GetHints() { return logic.GetHints(); }
  bool IsComplete() const { return logic.IsComplete(); }
  bool IsCommunityHasAllOpenCard() const { return logic.IsCommunityHasAllOpenCard(); }
  bool HasHintInDeck(bool isOneCardSet) const { return logic.HasHintInDeck(isOneCardSet); }

  // The HUD that shows the multi-card capacity message.
  void SetHUD(IHUDHint* hud) { logic.SetHUD(hud); }

  // The solution list given at construction; absent in this game.
  const std::optional<std::vector<ContractCommand>>& GetSolution() const { return solutionCommands; }
  // The steps of the solution still ahead of the store: the solution is played from the deal on
  // a copy of the store until the copy stands where the store stands. Empty without a solution,
  // at its end, or once play has left its path.
  std::vector<ContractCommand> GetCurrentSolution() const;

  Data data;
  Logic logic;

 private:
  std::optional<std::vector<ContractCommand>> solutionCommands;
};

}  // namespace SolitaireEngine
