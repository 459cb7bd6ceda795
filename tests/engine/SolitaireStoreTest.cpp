/*
 * Checks the store behind the engine: twelve containers holding the stock, four foundations and
 * seven columns, and the lookups, moves and flags that work on them. Expected values are written
 * as positions in the deal and turned into card ids by the fixture, so the tests do not depend on
 * which card lies where. Most tests compare the containers before and after a call. The fake table
 * supplies the free cells, which have no containers of their own in the store.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <set>
#include <vector>

#include "FakeTable.h"
#include "engine/FreeCellDeals.h"
#include "engine/Solitaire.h"
#include "platform/Log.h"

namespace SolitaireEngine {
namespace {

using testing_support::FakeTable;

// The engine on deal 617, with three free cells in play: the fourth (-204) is not shown.
class SolitaireStore : public testing::Test {
 protected:
  // Runs after the engine has been built, so the store has to read the flag at lookup time; the
  // -204 cases depend on that.
  SolitaireStore() { table.SetActive(3, false); }

  int DealId(int k) const { return deal[static_cast<std::size_t>(k)].id; }
  // Index 0 is the stock, 1 to 4 are the foundations and 5 to 11 are the columns.
  const std::vector<Card>& Container(int index) const {
    return engine.data.Holder()[static_cast<std::size_t>(index)].element;
  }
  std::vector<int> ContainerIds(int index) const {
    std::vector<int> ids;
    for (const auto& card : Container(index)) ids.push_back(card.id);
    return ids;
  }
  // Both ends are included, so DealIds(28, 51) gives 24 ids.
  std::vector<int> DealIds(int first, int last) const {
    std::vector<int> ids;
    for (int k = first; k <= last; ++k) ids.push_back(DealId(k));
    return ids;
  }

  // The order of these three members matters: the engine is built from the deal and keeps working
  // with the table, so both come first and the table is destroyed after the engine.
  FakeTable table;
  std::vector<Card> deal = FreeCellDeals::GetDeal(617);
  Solitaire engine{deal, std::nullopt, &table};
};

TEST_F(SolitaireStore, LaysTheDealIntoSevenColumnsAndTheStock) {
  const auto& holder = engine.data.Holder();
  EXPECT_EQ(holder[0].id, -100);
  // The seven columns use 1 + 2 + ... + 7 = 28 cards, deal cards 0 to 27, and the remaining 24
  // form the stock.
  EXPECT_EQ(ContainerIds(0), DealIds(28, 51));
  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(holder[static_cast<std::size_t>(f)].id, -100 - f);
    EXPECT_TRUE(Container(f).empty());
  }
  int first = 0;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(holder[static_cast<std::size_t>(5 + k)].id, -105 - k);
    EXPECT_EQ(ContainerIds(5 + k), DealIds(first, first + k)) << "column " << k;
    // Column k holds k + 1 cards, so the columns start at deal cards 0, 1, 3, 6, 10, 15 and 21.
    first += k + 1;
  }
}

TEST_F(SolitaireStore, StartsFromTheDealWithOnlyTheColumnTopsFaceUp) {
  // Has to exist before GetStartingCardsId is called, or the line it logs would not be captured.
  platform::LogCapture log;
  std::vector<int> dealIds;
  for (const auto& card : deal) dealIds.push_back(card.id);
  EXPECT_EQ(engine.GetStartingCardsId(), dealIds);
  EXPECT_TRUE(log.Contains("GetStartingCardsId "));

  // The last deal card of each column: column 2 covers 3 to 5, so 5 is face up, and column 6
  // covers 21 to 27, so 27 is.
  const std::set<int> faceUp{0, 2, 5, 9, 14, 20, 27};
  const auto cards = engine.GetStartingCards();
  ASSERT_EQ(cards.size(), 52u);
  for (int k = 0; k < 52; ++k) {
    const Card& card = cards[static_cast<std::size_t>(k)];
    EXPECT_EQ(card.id, DealId(k));
    EXPECT_EQ(card.isOpened, faceUp.count(k) == 1) << "deal card " << k;
    EXPECT_FALSE(card.isMovedToCommunity || card.isMovedToThron);
  }
}

TEST_F(SolitaireStore, GivesTheTableItsHolderIds) {
  const ConstantContainer ids = engine.GetStackHolderId();
  EXPECT_EQ(ids.NULL_CARD, -1);
  EXPECT_EQ(ids.DECK_STACK_HOLDER, -100);
  EXPECT_EQ(ids.FOUNDATION_STACK_HOLDER, (std::array<int, 4>{-101, -102, -103, -104}));
  // Eight column ids are handed out while the store has containers for the first seven; a lookup
  // of -112 finds nothing.
  EXPECT_EQ(ids.TABLEAU_STACK_HOLDER, (std::array<int, 8>{-105, -106, -107, -108, -109, -110, -111, -112}));
}

struct BaseLookup {
  const char* name;
  int id;
  bool isFind;
  bool isInThronBase;
  bool isInCommunityBase;
  int conteinerIndex;
};

class StoreBaseLookup : public SolitaireStore, public testing::WithParamInterface<BaseLookup> {};

TEST_P(StoreBaseLookup, FindsBasesByTheStoreLayout) {
  const BaseLookup& c = GetParam();
  const IdResult result = engine.data.IdAnalizator(c.id);
  EXPECT_EQ(result.isFind, c.isFind);
  // None of the ids in this table is a stored card, so whatever is found must be a base.
  EXPECT_EQ(result.isBase, c.isFind);
  EXPECT_EQ(result.isInThronBase, c.isInThronBase);
  EXPECT_EQ(result.isInCommunityBase, c.isInCommunityBase);
  EXPECT_EQ(result.conteinerIndex, c.conteinerIndex);
  EXPECT_FALSE(result.isCard);
  // A base lies on nothing and carries no card, so both ids keep the value -1.
  EXPECT_EQ(result.parentId, -1);
  EXPECT_EQ(result.card.id, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, StoreBaseLookup,
    testing::Values(BaseLookup{"FirstColumn", -105, true, false, true, 5},
                    BaseLookup{"SeventhColumn", -111, true, false, true, 11},
                    BaseLookup{"EighthColumnHasNoContainer", -112, false, false, false, -1},
                    BaseLookup{"DiamondsFoundation", -101, true, true, false, 1},
                    BaseLookup{"SpadesFoundation", -104, true, true, false, 4},
                    BaseLookup{"ActiveFreeCellIsAColumnBase", -201, true, false, true, 1},
                    BaseLookup{"FirstFreeCell", -200, true, false, true, 0},
                    BaseLookup{"FreeCellNotInPlay", -204, false, false, false, -1},
                    BaseLookup{"UnusedFreeCellId", -202, false, false, false, -1},
                    BaseLookup{"StockIsNoTarget", -100, false, false, false, -1},
                    BaseLookup{"NullCard", -1, false, false, false, -1},
                    BaseLookup{"NoSuchCard", 53, false, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// One expected lookup result for a card of the untouched deal. The container and element follow
// from the deal position: card 27 is in column 6, which starts at card 21, so it is element 27 -
// 21 = 6 of container 5 + 6 = 11.
struct CardLookup {
  int dealCard;
  int conteinerIndex;
  int elementIndex;
  bool isInDeck;
  bool isFirst;
  bool isLast;
  int parentDealCard;  // -1: the parent is parentHolder
  // Read only when parentDealCard is negative; the rows that name a parent card put 0 here.
  int parentHolder;
};

class StoreCardLookup : public SolitaireStore, public testing::WithParamInterface<CardLookup> {};

TEST_P(StoreCardLookup, ReportsWhereTheCardLiesAndOnWhat) {
  const CardLookup& c = GetParam();
  const IdResult result = engine.data.IdAnalizator(DealId(c.dealCard));
  EXPECT_TRUE(result.isFind && result.isCard);
  EXPECT_FALSE(result.isBase);
  // Compared with the starting cards and not with the deal itself, because the deal is face down
  // throughout while the store has turned the column tops up.
  EXPECT_EQ(result.card, engine.GetStartingCards()[static_cast<std::size_t>(c.dealCard)]);
  EXPECT_EQ(result.conteinerIndex, c.conteinerIndex);
  EXPECT_EQ(result.elementIndex, c.elementIndex);
  EXPECT_EQ(result.isInDeck, c.isInDeck);
  EXPECT_EQ(result.isInCommunity, !c.isInDeck);
  EXPECT_FALSE(result.isInThron);
  EXPECT_EQ(result.isFirst, c.isFirst);
  EXPECT_EQ(result.isLast, c.isLast);
  EXPECT_EQ(result.parentId, c.parentDealCard < 0 ? c.parentHolder : DealId(c.parentDealCard));
}

INSTANTIATE_TEST_SUITE_P(Cards, StoreCardLookup,
                         testing::Values(CardLookup{0, 5, 0, false, true, true, -1, -105},
                                         CardLookup{3, 7, 0, false, true, false, -1, -107},
                                         CardLookup{4, 7, 1, false, false, false, 3, 0},
                                         CardLookup{5, 7, 2, false, false, true, 4, 0},
                                         CardLookup{27, 11, 6, false, false, true, 26, 0},
                                         CardLookup{28, 0, 0, true, true, false, -1, -100},
                                         CardLookup{51, 0, 23, true, false, true, 50, 0}));

TEST_F(SolitaireStore, StockCardOntoColumnTopCarriesTheWholeStock) {
  // Card 28 is the first of the stock, so the 23 cards after it travel along. Column 6 grows from
  // 7 to 31 cards, and the order within the moved part stays the same.
  engine.Move(DealId(28), DealId(27));
  EXPECT_TRUE(Container(0).empty());
  EXPECT_EQ(ContainerIds(11), DealIds(21, 51));
  EXPECT_EQ(engine.GetParentID(DealId(28)), DealId(27));
  EXPECT_EQ(engine.GetParentID(DealId(51)), DealId(50));
}

TEST_F(SolitaireStore, MoveWithinOneContainerLeavesItAsItWas) {
  // A copy, since auto drops the reference; with a reference the comparison below would compare
  // the holder with itself.
  const auto before = engine.data.Holder();
  // Both cards are in the stock. The move counts as accepted although nothing changes, unlike a
  // move of a card onto itself, which is refused.
  EXPECT_TRUE(engine.data.Move(DealId(51), DealId(44)));
  EXPECT_EQ(engine.data.Holder(), before);
}

struct MoveCase {
  const char* name;
  int from;  // 0..51: a deal card; otherwise the id itself
  int to;
  int landsIn;  // container that gets the cards, or -1 when the move is refused
};

class StoreMove : public SolitaireStore, public testing::WithParamInterface<MoveCase> {
 protected:
  // Values 0 to 51 are deal positions and anything else passes through as an id. This lets one
  // table mix cards, negative base ids and ids that do not exist, such as 53 and 60.
  int Resolve(int value) const { return value >= 0 && value < 52 ? DealId(value) : value; }
};

TEST_P(StoreMove, GoesToTheTargetsContainerOrRefusesSilently) {
  const MoveCase& c = GetParam();
  const auto before = engine.data.Holder();
  const bool moved = engine.data.Move(Resolve(c.from), Resolve(c.to));
  EXPECT_EQ(moved, c.landsIn >= 0);
  if (c.landsIn < 0) {
    // A refusal must leave no trace, not even a card taken out of its source container.
    EXPECT_EQ(engine.data.Holder(), before);
    return;
  }
  ASSERT_FALSE(Container(c.landsIn).empty());
  EXPECT_EQ(Container(c.landsIn).back().id, Resolve(c.from));
  // The growth is exactly one because each accepted case moves the top card of a column, which has
  // nothing on it to bring along.
  EXPECT_EQ(Container(c.landsIn).size(), before[static_cast<std::size_t>(c.landsIn)].element.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StoreMove,
    testing::Values(MoveCase{"OntoFoundationBase", 0, -102, 2}, MoveCase{"OntoColumnBase", 2, -105, 5},
                    MoveCase{"FirstFreeCellIsTheStock", 0, -200, 0},
                    MoveCase{"SecondFreeCellIsTheDiamondsFoundation", 0, -201, 1},
                    MoveCase{"OntoACardOfAnotherColumn", 27, 9, 8},
                    MoveCase{"EighthColumnFindsNothing", 27, -112, -1},
                    MoveCase{"FreeCellNotInPlay", 27, -204, -1}, MoveCase{"UnknownCard", 53, 27, -1},
                    MoveCase{"UnknownTarget", 27, 60, -1}, MoveCase{"OntoItself", 27, 27, -1},
                    MoveCase{"BaseIsNoCard", -105, 27, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolitaireStore, RestartBringsBackTheDealAndClearsEveryFlag) {
  const auto start = engine.GetStartingCards();
  const auto position = engine.data.Holder();
  engine.Move(DealId(28), DealId(27));
  // Deal card 14 is the top of column 4, so it leaves alone for the diamonds foundation.
  engine.Move(DealId(14), -101);
  engine.SetThronCardMove(DealId(14), true);
  engine.SetCommunityCardMove(DealId(40), true);
  engine.TurnCard(DealId(3));
  // Makes sure the steps above really changed the store, since otherwise the comparison after
  // Restart would pass without testing anything.
  ASSERT_NE(engine.data.Holder(), position);

  engine.Restart();
  EXPECT_EQ(engine.data.Holder(), position);
  EXPECT_EQ(engine.GetStartingCards(), start);
  EXPECT_FALSE(engine.GetThronCardMove(DealId(14)));
  EXPECT_FALSE(engine.GetCommunityCardMove(DealId(40)));
  EXPECT_FALSE(engine.data.IdAnalizator(DealId(3)).card.isOpened);
}

TEST_F(SolitaireStore, CopyStartsFromTheCurrentPosition) {
  engine.Move(DealId(28), DealId(27));
  Data copy = engine.data.Copy();
  engine.Restart();
  // The copy takes the current position as its own starting point, and restarting the engine just
  // before must not reach into it.
  EXPECT_EQ(copy.Holder(), copy.FixHolder());
  // Restarting the copy goes back to the moment of copying, when the stock had already moved to
  // column 6. The engine has returned to the deal and has its 24 stock cards again.
  copy.Restart();
  EXPECT_TRUE(copy.Holder()[0].element.empty());
  EXPECT_EQ(Container(0).size(), 24u);
}

struct OpenDownCase {
  int dealCard;
  int answerDealCard;  // -1: NULL_CARD
};

// GoogleTest finds this through the namespace of OpenDownCase, so it has to stay beside the type.
// Without it, failure messages would show the raw bytes of the struct.
void PrintTo(const OpenDownCase& c, std::ostream* os) { *os << "deal card " << c.dealCard; }

class StoreOpenDown : public SolitaireStore, public testing::WithParamInterface<OpenDownCase> {};

TEST_P(StoreOpenDown, NamesTheFaceDownColumnCardUnderneath) {
  const OpenDownCase& c = GetParam();
  // The answer is the card directly below the one asked about, provided that it is face down and
  // in a column. Card 5 gives 4 and card 4 gives 3, while card 3 lies on the column base and gives
  // -1.
  EXPECT_EQ(engine.ShouldOpenDownCard(DealId(c.dealCard)), c.answerDealCard < 0 ? -1 : DealId(c.answerDealCard));
}

// Store column 2 holds deal cards 3, 4, 5 with only 5 face up; the stock is no column.
INSTANTIATE_TEST_SUITE_P(ColumnTwo, StoreOpenDown,
                         testing::Values(OpenDownCase{3, -1}, OpenDownCase{4, 3}, OpenDownCase{5, 4},
                                         OpenDownCase{29, -1}, OpenDownCase{0, -1}));

TEST_F(SolitaireStore, OpenDownIgnoresACardAlreadyFaceUp) {
  // Card 4 lies directly under card 5, and once it is face up there is nothing left to open.
  engine.TurnCard(DealId(4));
  EXPECT_EQ(engine.ShouldOpenDownCard(DealId(5)), -1);
  EXPECT_EQ(engine.ShouldOpenDownCard(99), -1);
}

TEST_F(SolitaireStore, FaceAndPaymentFlagsChangeOnlyStoredCards) {
  const int id = DealId(3);
  engine.TurnCard(id);
  EXPECT_TRUE(engine.data.IdAnalizator(id).card.isOpened);
  EXPECT_TRUE(engine.data.SetOpenCard(id, false));
  EXPECT_FALSE(engine.data.IdAnalizator(id).card.isOpened);
  // A base id names no card, so the call reports false.
  EXPECT_FALSE(engine.data.SetOpenCard(-105, true));

  engine.SetThronCardMove(id, true);
  engine.SetCommunityCardMove(DealId(4), true);
  EXPECT_TRUE(engine.GetThronCardMove(id));
  // The two flags are independent: setting one on a card leaves the other as it was.
  EXPECT_FALSE(engine.GetCommunityCardMove(id));
  EXPECT_TRUE(engine.GetCommunityCardMove(DealId(4)));

  // Snapshot for the calls below, whose ids (99, -112 and 0) match no stored card and so must
  // change nothing.
  const auto before = engine.data.Holder();
  engine.TurnCard(99);
  engine.SetThronCardMove(-112, true);
  engine.SetCommunityCardMove(0, true);
  EXPECT_EQ(engine.data.Holder(), before);
  EXPECT_FALSE(engine.GetThronCardMove(-112));
  EXPECT_FALSE(engine.GetCommunityCardMove(0));
}

TEST_F(SolitaireStore, AreaQueriesFollowTheStoreLookup) {
  // Container 3 is the clubs foundation. The store does not check suit or rank here, so the test
  // can use whichever card is on top.
  engine.Move(DealId(14), -103);
  EXPECT_TRUE(engine.IsIdInThronOrThronBase(DealId(14)));
  EXPECT_TRUE(engine.IsIdInThronOrThronBase(-101));
  EXPECT_FALSE(engine.IsIdInThronOrThronBase(DealId(0)));
  EXPECT_TRUE(engine.IsIdInCommunityOrCommunityBase(DealId(0)));
  EXPECT_TRUE(engine.IsIdInCommunityOrCommunityBase(-200));  // a free cell answers as a column base
  EXPECT_FALSE(engine.IsIdInCommunityOrCommunityBase(-112));
  EXPECT_FALSE(engine.IsIdInCommunityOrCommunityBase(DealId(30)));  // in the stock
}

TEST_F(SolitaireStore, StockShiftsRoundAndBack) {
  EXPECT_FALSE(engine.IsDeckEmpty());
  EXPECT_EQ(engine.DeckTotalCardsCount(), 24);
  EXPECT_EQ(engine.GetLastClosedCardInDeck(), DealId(51));
  EXPECT_EQ(engine.DeckRestCardsCount(), 24);

  // Shifting takes the front card of the stock, turns it face up and puts it at the back.
  EXPECT_EQ(engine.ShiftDeck(), DealId(28));
  EXPECT_EQ(ContainerIds(0).back(), DealId(28));
  EXPECT_TRUE(Container(0).back().isOpened);
  // The face-up card now at the back is passed over, so the last closed card is still 51 and the
  // closed count drops from 24 to 23.
  EXPECT_EQ(engine.GetLastClosedCardInDeck(), DealId(51));
  EXPECT_EQ(engine.DeckRestCardsCount(), 23);

  // Reverses both effects: the card returns to the front and is face down again.
  engine.UndoShiftDeck();
  EXPECT_EQ(ContainerIds(0), DealIds(28, 51));
  EXPECT_FALSE(Container(0).front().isOpened);

  engine.ReverseDeck(true);
  // With no closed card left, the id of the stock base stands in for the answer.
  EXPECT_EQ(engine.GetLastClosedCardInDeck(), -100);
  EXPECT_EQ(engine.DeckRestCardsCount(), 0);
}

TEST_F(SolitaireStore, EmptyStockShiftsNothing) {
  // Empties the stock in a single move, since the first stock card takes the rest with it.
  engine.Move(DealId(28), DealId(27));
  EXPECT_TRUE(engine.IsDeckEmpty());
  EXPECT_EQ(engine.ShiftDeck(), -1);
  // Undoing on an empty stock must be harmless, and the two queries after it still give their
  // empty answers.
  engine.UndoShiftDeck();
  EXPECT_EQ(engine.GetLastClosedCardInDeck(), -100);
  EXPECT_EQ(engine.DeckRestCardsCount(), 0);
}

TEST_F(SolitaireStore, ViewLookupComparesCardsFromTheTable) {
  // The id matches the encoding, 1 * 13 + 8 = 21. The card is put on the view alone and the store
  // is not told, so the answers below have to come from the table.
  table.AddCardOn(0, 21, 8, 1);  // eight of hearts in the first free cell

  const IdResult card = engine.data.FindCardItem(21);
  EXPECT_EQ(card.id, 21);
  EXPECT_EQ(card.card.rank, 8);
  EXPECT_EQ(card.card.suit, 1);
  EXPECT_TRUE(card.isCard && card.isInCommunity);
  EXPECT_FALSE(card.isInCommunityBase);

  // Every negative id, found or not, answers as an empty column base that is a card.
  for (int id : {-200, -101, -112}) {
    const IdResult base = engine.data.FindCardItem(id);
    EXPECT_EQ(base.id, id);
    EXPECT_TRUE(base.isInCommunityBase && base.isCard) << id;
    EXPECT_FALSE(base.isInCommunity || base.isFind) << id;
  }

  // Card 33 is part of the deal and so is in the store, but no view of it was added to the table,
  // and this lookup goes by the table.
  const IdResult missing = engine.data.FindCardItem(33);
  EXPECT_EQ(missing.id, -1);
  EXPECT_FALSE(missing.isCard || missing.isFind);
}

TEST(SolitaireWithoutTable, StoreLookupsStillWork) {
  // No table is passed, so free-cell ids cannot be resolved, while column ids still can because
  // they belong to the store's own containers.
  Solitaire engine(FreeCellDeals::GetDeal(1), std::vector<ContractCommand>{ContractCommand(State::Move, 1, -101)});
  EXPECT_FALSE(engine.data.IdAnalizator(-200).isFind);
  EXPECT_TRUE(engine.data.IdAnalizator(-106).isFind);
  // Stops the test before the optional is dereferenced on the next line.
  ASSERT_TRUE(engine.GetSolution().has_value());
  EXPECT_EQ(engine.GetSolution()->front(), ContractCommand(State::Move, 1, -101));
}

TEST(EngineStoreShortDeck, DealsWhatThereIs) {
  // A short list must not read past its end.
  auto deck = FreeCellDeals::GetDeal(5);
  deck.resize(4);
  // Four cards are fewer than the 28 the columns can take, so nothing remains for the stock.
  Data data(deck, nullptr);
  EXPECT_EQ(data.GetStartingCards().size(), 4u);
  EXPECT_TRUE(data.Holder()[0].element.empty());
}

}  // namespace
}  // namespace SolitaireEngine
