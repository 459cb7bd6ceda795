/*
 * Stands in for the table view so that the store can be tested without a scene. The table owns its
 * slot and card views, while the links between them are plain pointers that PutOn sets in both
 * directions. A lookup by id walks the owned views, and free-cell activity is a separate flag that
 * the lookup does not consult.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ITableView.h"

namespace SolitaireEngine::testing_support {

// A bare card view: id, rank, suit and the two links.
class FakeCardView : public ICardView {
 public:
  FakeCardView(int id, int rank, int suit, bool root) : id_(id), rank_(rank), suit_(suit), root_(root) {}

  int Id() const override { return id_; }
  int Rank() const override { return rank_; }
  int Suit() const override { return suit_; }
  bool isRoot() const override { return root_; }
  bool Hide() const override { return hide_; }
  void SetHide(bool hide) override { hide_ = hide; }
  ICardView* childCard() const override { return child_; }
  ICardView* parentCard() const override { return parent_; }

  // Sets both ends of the link, so the chain can be walked up or down. It does not detach this
  // card from an earlier parent, so each card is to be put down once.
  void PutOn(FakeCardView& below) {
    below.child_ = this;
    parent_ = &below;
  }

 private:
  int id_, rank_, suit_;
  bool root_;
  bool hide_ = false;
  FakeCardView* child_ = nullptr;
  FakeCardView* parent_ = nullptr;
};

// A table of free-cell slots only, enough for the store's free-cell lookups. Cards may be put
// on a slot for the view-based lookup.
class FakeTable : public ITableView {
 public:
  FakeTable() {
    // Slots get rank and suit -1 and are marked as roots, which sets them apart from cards added
    // later.
    for (std::size_t i = 0; i < ids_.size(); ++i) {
      slots_.push_back(std::make_unique<FakeCardView>(ids_[i], -1, -1, true));
    }
  }

  void SetActive(int index, bool active) { active_[static_cast<std::size_t>(index)] = active; }
  FakeCardView& Slot(int index) { return *slots_[static_cast<std::size_t>(index)]; }
  FakeCardView& AddCardOn(int index, int id, int rank, int suit) {
    cards_.push_back(std::make_unique<FakeCardView>(id, rank, suit, false));
    // The cast holds because PutOn accepts nothing but a FakeCardView, so each link in a chain
    // leads to one. The chain is read before the new card joins it, so the card lands on the
    // current end.
    cards_.back()->PutOn(*static_cast<FakeCardView*>(Slot(index).getChildestCard()));
    return *cards_.back();
  }

  std::vector<ICardView*> FoundationSlots() const override { return {}; }
  std::vector<ICardView*> TableauSlots() const override { return {}; }
  std::vector<ICardView*> FreeCellSlots() const override {
    std::vector<ICardView*> slots;
    for (const auto& slot : slots_) slots.push_back(slot.get());
    return slots;
  }
  bool IsFreeCellActive(int index) const override { return active_[static_cast<std::size_t>(index)]; }
  std::array<int, FREE_CELL_COUNT> FreeCellIds() const override { return ids_; }
  int CountFreeTableu(bool) const override { return 1; }
  // Slots are searched before cards, and a slot that is not active is still found. An unknown id
  // gives nullptr, as do foundation and column ids, because this table has no such slots.
  ICardView* FindCardItem(int id) const override {
    for (const auto& slot : slots_) {
      if (slot->Id() == id) return slot.get();
    }
    for (const auto& card : cards_) {
      if (card->Id() == id) return card.get();
    }
    return nullptr;
  }
  bool IsAutoMoveActive() const override { return false; }
  void RemoveFromAutoMove(ICardView*) override {}
  void ShowFreeCellWaring(bool, ICardView*) override {}

 private:
  // The ids are not consecutive: -202 is skipped, so an id cannot be worked out from the slot
  // index.
  std::array<int, FREE_CELL_COUNT> ids_{-200, -201, -203, -204};
  std::array<bool, FREE_CELL_COUNT> active_{true, true, true, true};
  // Held through unique_ptr so that the views keep their addresses when a vector grows; the child
  // and parent pointers rely on that.
  std::vector<std::unique_ptr<FakeCardView>> slots_;
  std::vector<std::unique_ptr<FakeCardView>> cards_;
};

}  // namespace SolitaireEngine::testing_support
