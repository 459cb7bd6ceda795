#pragma once

#include <optional>
#include <vector>

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/ITableView.h"

namespace SolitaireEngine {

// The engine of one deal: its store of the deal and (later) the rules that read the table.
// The game controller builds one per deal and keeps it across restarts.
class Solitaire {
 public:
  // table is the live table the rules read; it must outlive the engine.
  Solitaire(std::vector<Card> deck, std::optional<std::vector<ContractCommand>> solutionCommands,
            const ITableView* table = nullptr);

  ConstantContainer GetStackHolderId() const { return data.GetStackHolderId(); }
  std::vector<Card> GetStartingCards() const { return data.GetStartingCards(); }
  std::vector<int> GetStartingCardsId() const { return data.GetStartingCardsId(); }

  void Move(int idFrom, int idTo) { data.Move(idFrom, idTo); }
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

  // The solution list given at construction; absent in this game.
  const std::optional<std::vector<ContractCommand>>& GetSolution() const { return solutionCommands; }

  Data data;

 private:
  std::optional<std::vector<ContractCommand>> solutionCommands;
};

}  // namespace SolitaireEngine
