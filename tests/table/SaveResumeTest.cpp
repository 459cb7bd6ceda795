/*
 * Tests how a game is saved move by move and brought back, for the ordinary game in the
 * preferences and for a daily game, which is also kept in a JSON file under its deck seed. Each
 * move is a text record of three numbers; the save component adds one per move, drops one per undo
 * and writes the text again. On resume the records go, after the deal has finished, to a replay
 * object, here a recorder that plays them on the table at once. Damaged text or files are kept
 * aside under another name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "table/DailyChallengeSave.h"
#include "table/DataCardResume.h"
#include "table/IResumeReplay.h"
#include "table/TableSaveData.h"
#include "support/OutputPath.h"

namespace table::testing {
namespace {

namespace fs = std::filesystem;

// Stands for the controller's replay: records each move and plays it onto the table at once.
class RecordingReplay : public IResumeReplay {
 public:
  // The recorder is a fixture member built before SetUp runs, so it refers to the fixture's
  // pointer itself and reads it anew on each call; a copy would keep whatever value it had at
  // construction.
  explicit RecordingReplay(SolitaireStageViewHelperClass*& view) : view_(view) {}
  void Resume(int id, int best_place_id, int parent_id) override {
    moves.push_back({id, best_place_id, parent_id});
    // Noted before the move is played, so the test can tell that no move ran into a deal still in
    // progress.
    dealFinishedAtEach.push_back(view_->IsDealt());
    view_->MoveCard(view_->getCardById(id), view_->getCardById(best_place_id), false, false, {});
  }
  // The controller restores what the moves don't rebuild once the last of them has paid again.
  void ReplayEnded(std::optional<std::size_t> endedEarlyAfter) override {
    endedAfter.push_back(moves.size());
    cutAfter.push_back(endedEarlyAfter);
  }
  std::vector<DataCardResume> moves;
  std::vector<bool> dealFinishedAtEach;
  // The number of moves replayed at each end of a replay.
  std::vector<std::size_t> endedAfter;
  // Where each replay was cut short, if it was.
  std::vector<std::optional<std::size_t>> cutAfter;

 private:
  SolitaireStageViewHelperClass*& view_;
};

// A missing file reads as an empty string, so a check against "{}" still tells an empty object
// from no file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SaveResumeTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    folder = test_support::FreshTestFolder("save");
    save = view->GetNode().AddComponent<TableSaveData>();
    save->view = view;
    view->saveData = save;
    save->persistentDataPath = folder;
    save->replay = &replay;
  }

  fs::path DailyFile() const { return folder / "daily_challenges.json"; }

  // The deal as the game scene opens it: the free cells wait for the resume to show them.
  void OpenScene(int seed) {
    // The first list holds the ids of the four foundations and the second those of the eight
    // columns. The free cells are in neither; the moves below use -200 and -201 for them.
    view->Init(-1, kDeck, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111, -112},
               SolitaireEngine::FreeCellDeals::GetDeal(seed), StandardContract());
  }

  // Both settings are needed: with the flag or the seed missing, the daily file is not written.
  void PlayDaily(int deckSeed) {
    storage::GameSettings::instance().isCalendarGame = true;
    storage::PlayerPrefAPI::SaveDailyChallengeDeckSeed(deckSeed);
  }

  bool AnyFreeCellShown() const {
    for (CardItem* slot : view->freeCellStacks) {
      if (slot->GetNode().ActiveSelf()) return true;
    }
    return false;
  }

  fs::path folder;
  TableSaveData* save = nullptr;
  RecordingReplay replay{view};
};

// ---------------------------------------------------------------------------- the move list

TEST_F(SaveResumeTest, EachMoveAndEachUndoRewritesTheSavedText) {
  Deal(617);
  save->AddDataCard(12, 25, 3);
  save->AddDataCard(7, -200, 30);
  save->AddDataCard(25, 40, 9);
  // Each record is card, target and former parent joined by + and closed by *. A minus sign
  // belongs to its number, so 7+-200+30* names target -200.
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "12+25+3*7+-200+30*25+40+9*");

  save->RemoveDataCard();
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "12+25+3*7+-200+30*");
  save->RemoveDataCard();
  save->RemoveDataCard();
  // Three moves were added and one, then two, taken back, so this undo meets an empty list and
  // must change nothing.
  save->RemoveDataCard();
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");
}

TEST(DataCardResumeText, ReadsBackWhatItWrites) {
  const std::vector<DataCardResume> moves{{12, 25, 3}, {7, -200, 30}, {25, 40, 9}};
  EXPECT_EQ(DataCardResume::Parse(DataCardResume::ToText(moves)), moves);
  EXPECT_TRUE(DataCardResume::Parse("").empty());
}

TEST(DataCardResumeText, APrefixEndsAtTheFirstRecordThatCantBeRead) {
  // A record with a field missing, as in the third case, stops the reading even though a sound one
  // follows, hence 0 moves. Text after the last * is not a record and is no error, hence 1 move in
  // the last case.
  const struct {
    const char* text;
    std::size_t moves;
    bool unreadable;
  } cases[] = {
      {"12+25+3*7+-200+30*", 2, false},
      {"12+25+3*x+y+z*7+-200+30*", 1, true},
      {"12+25*7+-200+30*", 0, true},
      {"12+25+3*trailing", 1, false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(DataCardResume::ParsePrefix(c.text, error).size(), c.moves) << c.text;
    EXPECT_EQ(!error.empty(), c.unreadable) << c.text << ": " << error;
  }
}

// Unlike ParsePrefix, Parse gives nothing back for a bad text and throws. The cases cover a
// missing field, a letter, an empty field, a space and a number too large for a 32-bit int.
TEST(DataCardResumeText, RefusesARecordThatIsNotThreeNumbers) {
  for (const char* text : {"12+25*", "12+25+x*", "12+25+3+*", "+25+3*", "12++3*", "1 2+25+3*", "12+25+99999999999*"}) {
    EXPECT_THROW(DataCardResume::Parse(text), std::invalid_argument) << text;
  }
}

TEST_F(SaveResumeTest, ANewGameOrRestartForgetsTheClassicGameButTheSceneOpeningDealDoesNot) {
  storage::PlayerPrefAPI::SaveDataResume("12+25+3*");
  storage::PlayerPrefAPI::SaveMove(5);
  storage::PlayerPrefAPI::SaveTimer(40);

  Deal(617);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "12+25+3*");
  EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), 5);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadTime(), 40);

  std::vector<int> order;
  for (const auto& card : SolitaireEngine::FreeCellDeals::GetDeal(617)) order.push_back(card.id);
  // Reset takes the card ids in dealing order, and it is this call, not the opening deal above,
  // that clears the saved moves, the move count and the time.
  view->Reset(order, [] {});
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");
  EXPECT_EQ(storage::PlayerPrefAPI::LoadMove(), 0);
  EXPECT_EQ(storage::PlayerPrefAPI::LoadTime(), 0);
}

// ---------------------------------------------------------------------------- the daily file

TEST_F(SaveResumeTest, ADailyGameKeepsItsMovesInTheDailyFileUnderItsDeckSeed) {
  // An entry of another day in the older form, plain text: it has to come through the writes and
  // the clearing below unchanged.
  WriteFile(DailyFile(), R"({"11000":"1+2+3*"})");
  PlayDaily(11982);
  Deal(617);
  save->AddDataCard(5, 18, 27);

  EXPECT_EQ(storage::PlayerPrefAPI::GetDailyChallengeSavedGame(), "5+18+27*");
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), "");
  // The whole file text is compared, so the order of the members, alphabetical within a game, is
  // part of the check.
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11000":"1+2+3*","11982":{"moveCount":0,"moves":"5+18+27*","scorePenalty":0,"time":0}})");
  EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11982), "5+18+27*");

  save->ClearupDailyChallenge(11982);
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11000":"1+2+3*"})");
}

// A day's game keeps its counters beside its moves; the older form, the moves alone, reads
// without counters, as does a counter that is no whole number from 0 up. The score penalty came
// later: without it, or out of range, the counters read with none.
TEST_F(SaveResumeTest, ADailyGameIsReadWithItsCountersWhenTheyAreWhole) {
  using Counters = DailyChallengeSave::Counters;
  // moveCount and time stand or fall together: -1, 3.5, a missing member or 4294967296, one past
  // the largest unsigned 32-bit value, drops both. A bad scorePenalty costs only itself, so
  // Counters{3, 40} stays. Moves that are not text read as empty.
  const struct {
    const char* member;
    std::string moves;
    std::optional<Counters> counters;
  } cases[] = {
      {R"("5+18+27*")", "5+18+27*", std::nullopt},
      {R"({"moves":"5+18+27*","moveCount":3,"time":40})", "5+18+27*", Counters{3, 40}},
      {R"({"moves":"5+18+27*","moveCount":3,"time":40,"scorePenalty":8})", "5+18+27*", Counters{3, 40, 8}},
      {R"({"moves":"5+18+27*","moveCount":3,"time":40,"scorePenalty":-8})", "5+18+27*", Counters{3, 40}},
      {R"({"moves":"5+18+27*","moveCount":3,"time":40,"scorePenalty":"8"})", "5+18+27*", Counters{3, 40}},
      {R"({"moves":"5+18+27*","moveCount":3,"time":40,"scorePenalty":1e300})", "5+18+27*", Counters{3, 40}},
      {R"({"moves":"5+18+27*","moveCount":-1,"time":40})", "5+18+27*", std::nullopt},
      {R"({"moves":"5+18+27*","moveCount":3,"time":4294967296})", "5+18+27*", std::nullopt},
      {R"({"moves":"5+18+27*","moveCount":3.5,"time":40})", "5+18+27*", std::nullopt},
      {R"({"moves":"5+18+27*","time":40})", "5+18+27*", std::nullopt},
      {R"({"moves":7,"moveCount":3,"time":40})", "", std::nullopt},
      {R"([1,2])", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    WriteFile(DailyFile(), std::string(R"({"11982":)") + c.member + "}");
    const DailyChallengeSave::Game game = DailyChallengeSave(DailyFile()).GameOf(11982);
    EXPECT_EQ(game.moves, c.moves);
    EXPECT_EQ(game.counters, c.counters);
  }
  // What is written reads back the same.
  DailyChallengeSave(DailyFile()).Set(11000, "1+2+3*", Counters{7, 65, 12});
  EXPECT_EQ(DailyChallengeSave(DailyFile()).GameOf(11000).counters, (Counters{7, 65, 12}));
  EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11000), "1+2+3*");
}

TEST_F(SaveResumeTest, TheOnlyMemberOfTheDailyFileIsTheGameBeingPlayed) {
  PlayDaily(11982);
  Deal(617);
  save->AddDataCard(5, 18, 27);
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11982":{"moveCount":0,"moves":"5+18+27*","scorePenalty":0,"time":0}})");
  save->ClearupDailyChallenge(11982);
  // Clearing the last game leaves an empty object, not a missing file.
  EXPECT_EQ(ReadFile(DailyFile()), "{}");
}

TEST_F(SaveResumeTest, WithoutADailyGameOrItsSeedTheDailyFileIsLeftAlone) {
  Deal(617);
  // Here the seed is there but the calendar flag is not; further down the flag is set and -1
  // stands for no seed.
  storage::PlayerPrefAPI::SaveDailyChallengeDeckSeed(11982);
  save->AddDataCard(5, 18, 27);
  storage::GameSettings::instance().isCalendarGame = true;
  storage::PlayerPrefAPI::SaveDailyChallengeDeckSeed(-1);
  save->UpdateDailyChallenge();
  EXPECT_FALSE(fs::exists(DailyFile()));
}

TEST_F(SaveResumeTest, ClosingTheTableCopiesTheDailyGameIntoTheFile) {
  PlayDaily(11982);
  // Written straight to the preferences, without a move being saved, so only closing the table can
  // create the file.
  storage::PlayerPrefAPI::SaveDailyChallengeGame("5+18+27*");
  // Destroying the world takes the table and its save component with it; view and save must not be
  // used after this line.
  world.reset();
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11982":{"moveCount":0,"moves":"5+18+27*","scorePenalty":0,"time":0}})");
}

TEST_F(SaveResumeTest, ADailyFileThatIsNotJsonIsKeptAsideAndTheGameSavesAnew) {
  WriteFile(DailyFile(), "{\"11000\":\"1+2+3*\"");
  PlayDaily(11982);
  Deal(617);
  // Reading a bad file gives an empty entry; it is the next write that sets the file aside.
  EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11000), "");

  platform::LogCapture log;
  save->AddDataCard(5, 18, 27);

  EXPECT_TRUE(log.Contains("daily_challenges.json.corrupt", platform::LogLevel::Error));
  EXPECT_EQ(ReadFile(folder / "daily_challenges.json.corrupt"), "{\"11000\":\"1+2+3*\"");
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11982":{"moveCount":0,"moves":"5+18+27*","scorePenalty":0,"time":0}})");

  // A later bad file never overwrites the copy of the first.
  WriteFile(DailyFile(), "[1, 2]");
  // [1, 2] is valid JSON but no object, so it counts as bad too. Both moves reach the new file
  // because they come from the running game, not from the file that was set aside.
  save->AddDataCard(6, 19, 28);
  EXPECT_EQ(ReadFile(folder / "daily_challenges.json.corrupt"), "{\"11000\":\"1+2+3*\"");
  EXPECT_EQ(ReadFile(folder / "daily_challenges.json.corrupt-2"), "[1, 2]");
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11982":{"moveCount":0,"moves":"5+18+27*6+19+28*","scorePenalty":0,"time":0}})");
}

// A valid object nested far deeper than any file of ours: writing it back would overflow the stack.
TEST_F(SaveResumeTest, ADeeplyNestedDailyFileIsKeptAsideLikeOneThatIsNotJson) {
  const std::size_t depth = 100000;
  std::string deep;
  for (std::size_t i = 0; i < depth; ++i) deep += "{\"a\":";
  // As many closing braces as were opened, so the text is valid JSON and only its depth can be the
  // reason for setting it aside.
  deep += "1" + std::string(depth, '}');
  WriteFile(DailyFile(), deep);
  PlayDaily(11982);
  Deal(617);
  EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11982), "");

  save->AddDataCard(5, 18, 27);

  EXPECT_EQ(ReadFile(folder / "daily_challenges.json.corrupt"), deep);
  EXPECT_EQ(ReadFile(DailyFile()), R"({"11982":{"moveCount":0,"moves":"5+18+27*","scorePenalty":0,"time":0}})");
}

TEST_F(SaveResumeTest, AFailedWriteOfTheDailyFileIsLoggedAndThePreferencesAreStillStored) {
  // A data folder that is a file: the daily file can be neither read nor replaced.
  WriteFile(folder / "a-file", "in the way");
  save->persistentDataPath = folder / "a-file";
  PlayDaily(11982);
  Deal(617);

  platform::LogCapture log;
  save->AddDataCard(5, 18, 27);

  EXPECT_TRUE(log.Contains("exception occured while saving game : ", platform::LogLevel::Error));
  // The preferences hold the move although the file failed, so the game can still be resumed from
  // them.
  EXPECT_EQ(storage::PlayerPrefAPI::GetDailyChallengeSavedGame(), "5+18+27*");
  EXPECT_EQ(ReadFile(folder / "a-file"), "in the way");
}

// ---------------------------------------------------------------------------- resuming

TEST_F(SaveResumeTest, WithNothingSavedTheResumeOnlyLetsThePlayerIn) {
  OpenScene(617);
  view->prevClickCardBegin = true;
  save->LoadResumeTable();
  world->Advance(0.3);
  EXPECT_TRUE(view->prevClickCardBegin);
  EXPECT_FALSE(AnyFreeCellShown());

  world->Advance(4.0);
  EXPECT_FALSE(view->prevClickCardBegin);
  for (CardItem* slot : view->freeCellStacks) EXPECT_TRUE(slot->GetNode().ActiveSelf());
  EXPECT_TRUE(view->IsAtRest());
  EXPECT_TRUE(replay.moves.empty());
  // The end is reported once even when no move was replayed, with a count of 0.
  EXPECT_EQ(replay.endedAfter, std::vector<std::size_t>{0});
  EXPECT_TRUE(save->dataCardResumes.empty());
}

TEST_F(SaveResumeTest, TheSavedMovesAreReplayedInOrderOnceTheDealHasFinished) {
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(617);
  // Card k of the deal goes to column k mod 8: the last two dealt top columns 2 and 3, each on
  // the card dealt eight before it.
  const int topOfColumn2 = deal[50].id;
  const int topOfColumn3 = deal[51].id;
  // Each record gives the card, its target and the card it lies on in the deal: 50 - 8 = 42 and 51
  // - 8 = 43. One goes to a foundation, the other to a free cell.
  const std::vector<DataCardResume> saved{{topOfColumn2, -101, deal[42].id}, {topOfColumn3, -200, deal[43].id}};
  storage::PlayerPrefAPI::SaveDataResume(DataCardResume::ToText(saved));

  OpenScene(617);
  save->LoadResumeTable();
  world->Advance(4.0);

  EXPECT_EQ(replay.moves, saved);
  EXPECT_EQ(replay.dealFinishedAtEach, (std::vector<bool>{true, true}));
  EXPECT_EQ(replay.endedAfter, std::vector<std::size_t>{2});
  EXPECT_EQ(replay.cutAfter, std::vector<std::optional<std::size_t>>{std::nullopt}) << "the whole list replayed";
  EXPECT_EQ(save->dataCardResumes, saved);
  // What lies on a foundation after a resume stays there.
  EXPECT_TRUE(view->getCardById(topOfColumn2)->Hide());
  EXPECT_EQ(view->getCardById(topOfColumn3)->parentCard()->Id(), -200);
  EXPECT_FALSE(view->prevClickCardBegin);
  EXPECT_TRUE(FreeCell(0)->GetNode().ActiveSelf());
  // Replaying must not add the moves to the list a second time, so the saved text is the same as
  // before.
  EXPECT_EQ(storage::PlayerPrefAPI::LoadDataResume(), DataCardResume::ToText(saved));
}

TEST_F(SaveResumeTest, ADailyGameResumesFromItsOwnSavedText) {
  PlayDaily(11982);
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(617);
  // A classic game is saved as well; its record 1+2+3 turning up in the replay would mean the
  // wrong text was read.
  storage::PlayerPrefAPI::SaveDataResume("1+2+3*");
  storage::PlayerPrefAPI::SaveDailyChallengeGame(DataCardResume::ToText({{deal[51].id, -201, deal[43].id}}));
  OpenScene(617);
  save->LoadResumeTable();
  world->Advance(4.0);
  EXPECT_EQ(replay.moves, (std::vector<DataCardResume>{{deal[51].id, -201, deal[43].id}}));
}

struct BrokenText {
  const char* name;
  bool daily;
};

class BrokenSaveTest : public SaveResumeTest, public ::testing::WithParamInterface<BrokenText> {};

TEST_P(BrokenSaveTest, ARecordThatCantBeReadEndsTheListAndTheMovesBeforeItStay) {
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(617);
  const std::vector<DataCardResume> sound{{deal[51].id, -200, deal[43].id}};
  // One sound record, one that can't be read and one more that can. The last must be dropped too,
  // since moves after a gap may not fit the table as it then stands.
  const std::string broken = DataCardResume::ToText(sound) + "7+x+30*" + DataCardResume::ToText({{7, -201, 30}});
  if (GetParam().daily) {
    PlayDaily(11982);
    storage::PlayerPrefAPI::SaveDailyChallengeGame(broken);
    WriteFile(DailyFile(), R"({"11982":")" + broken + R"(","11000":"1+2+3*"})");
  } else {
    storage::PlayerPrefAPI::SaveDataResume(broken);
  }
  OpenScene(617);
  platform::LogCapture log;
  save->LoadResumeTable();
  world->Advance(4.0);

  // The message counts records from 1, so the bad one is move 2, while cutAfter holds the number
  // of moves before it, 1.
  EXPECT_TRUE(log.Contains("saved move 2 can't be read", platform::LogLevel::Error));
  EXPECT_TRUE(log.Contains("7+x+30", platform::LogLevel::Error));
  EXPECT_EQ(replay.moves, sound);
  EXPECT_EQ(replay.cutAfter, std::vector<std::optional<std::size_t>>{1}) << "the controller is told where it ended";
  EXPECT_EQ(save->dataCardResumes, sound);
  EXPECT_EQ(view->getCardById(deal[51].id)->parentCard()->Id(), -200);
  EXPECT_FALSE(view->prevClickCardBegin);
  EXPECT_TRUE(AnyFreeCellShown());
  // The saved list says what the table shows; the whole text is kept aside.
  const std::string key = GetParam().daily ? storage::PrefKeys::DailyChallengeGame : storage::PrefKeys::ContinueGame;
  EXPECT_EQ(storage::PlayerPrefAPI::Store().GetString(key), DataCardResume::ToText(sound));
  EXPECT_EQ(storage::PlayerPrefAPI::Store().GetString(key + ".corrupt"), broken);
  if (GetParam().daily) {
    EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11982), DataCardResume::ToText(sound));
    EXPECT_EQ(DailyChallengeSave(DailyFile()).Entry(11000), "1+2+3*");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenSaveTest, ::testing::Values(BrokenText{"Classic", false}, BrokenText{"Daily", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace table::testing
