#pragma once

#include <string>
#include <vector>

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/ICardView.h"
#include "engine/IHUDHint.h"
#include "engine/ITableView.h"
#include "engine/IdResult.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

// The rules of FreeCell and the place searches behind drops, taps, hints and the end tests. It
// reads the live table at each call; the store only serves the card lookups.
class Logic {
 public:
  // The message of a run too long for the free space: {0} the run, {1} the capacity.
  static constexpr const char* CAPACITY_MESSAGE =
      "You are trying to move <color=red>{0}</color> cards.You only have enough free space to move "
      "<color=red>{1}</color> cards.";
  static std::string CapacityMessage(int moveCard, int freeCard);

  // data and table must outlive the rules; table may be null, and then nothing is ever legal.
  Logic(const Data& data, ITableView* table);

  // The HUD that shows the capacity message; none until the HUD is up.
  void SetHUD(IHUDHint* hud) { hud_ = hud; }

  // ---- drops and taps ----
  bool CanAttach(int idFrom, int idTo);
  bool HasBetterPlace(int id);
  int GetBetterPlace(int id);
  std::vector<int> FindUserPlace(int id);
  std::vector<int> FindAllPlaces(int id);

  // ---- the searches ----
  std::vector<int> FindPlacesInThronBase(const IdResult& card);
  std::vector<int> FindPlacesInThron(const IdResult& card);
  std::vector<int> FindPlacesInCommunity(const IdResult& card);
  std::vector<int> FindPlacesInFreeCell(int id);
  std::vector<int> FindPlacesInCommunityBase(int id);

  // ---- the drop rules ----
  bool CanPutCardToCommunityBase(const IdResult& from, const IdResult& to);
  bool CanPutCardToThronBase(const IdResult& from, const IdResult& to);
  bool CanPutCardToThronCards(const IdResult& from, const IdResult& to);
  bool CanPutCardToCommunityCards(const IdResult& from, const IdResult& to);
  bool CardPlaceInFreeCell(int id, int idTo);
  bool CardToCommunityBase(int idTo);

  // ---- hints and the end ----
  std::vector<ContractCommand> GetHints();
  std::vector<ContractCommand> GetFirstAndLastOpenCommunityCardHints();
  std::vector<int> FindSolverPlace(int id, const ICardView* cardItem);
  bool IsComplete() const;
  bool IsCommunityHasAllOpenCard() const;
  bool HasHintInDeck(bool isOneCardSet) const;

  // The card view or slot with this id, or nullptr.
  ICardView* FindCardItem(int id) const;

 private:
  std::vector<ContractCommand> FoundationCardHint(const std::vector<const ICardView*>& tops) const;
  std::vector<ContractCommand> AceHint(const std::vector<const ICardView*>& tops);
  std::vector<ContractCommand> RunHint(const std::vector<const ICardView*>& tops,
                                       std::vector<const ICardView*>& movable) const;
  std::vector<ContractCommand> FreeSpaceHint(const std::vector<const ICardView*>& movable);
  std::vector<const ICardView*> ColumnTops() const;

  // The slot a view's pile stands on, or nullptr.
  static const ICardView* RootOf(const ICardView* view);
  bool IsFoundationSlot(const ICardView* slot) const;
  bool IsTableauSlot(const ICardView* slot) const;
  bool IsFreeCellId(int id) const;
  int RunLength(int id) const;
  // The card and the cards on it descend by one rank in alternating colours.
  static bool RunInSequence(const ICardView* card);
  void WarnCapacity(int runLength, int capacity);
  void Lock(int id);

  const Data* data;
  Utils utils;
  ITableView* table_;
  IHUDHint* hud_ = nullptr;
};

}  // namespace SolitaireEngine
