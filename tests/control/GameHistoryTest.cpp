/*
 * Checks the JSON form of a finished game and the list of games kept in the store. GameRecord
 * writes itself as text and reads it back under a version number, refusing damaged text with a
 * reason; GameHistory appends such rows and loads them oldest first. Rows that cannot be read are
 * moved aside, those of a newer version stay where they are, and the oldest go once the limit is
 * reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/GameHistory.h"
#include "platform/MemoryPrefStore.h"

namespace control {
namespace {

// The numbers all differ, so two fields swapped in writing or reading would show in the
// comparison.
GameRecord Sample() {
  GameRecord record;
  record.deal = 617;
  record.daily = "2027-01-04";
  record.freeCells = 3;
  record.playedAt = 1'799'000'000;
  record.seconds = 252;
  record.moves = 98;
  record.score = 1234;
  record.result = GameRecord::Result::Solved;
  record.ending = "solver";
  record.hints = 2;
  record.solverPlayed = true;
  record.moveList = "24+-200+28*";
  return record;
}

// A lost game by the move that lost it: a run of two from column 5 to a free cell, move 13.
GameRecord LostByMove() {
  GameRecord record = Sample();
  record.result = GameRecord::Result::Lost;
  record.ending = "restart";
  // Parse's result is dereferenced at once, so the text must be a valid move. The card is 23 and
  // the move number 13.
  record.losingMove = LosingMove{*solver::Move::Parse("5 8 2"), 23, 13};
  return record;
}

TEST(GameRecord, ReadsBackWhatItWrites) {
  for (const auto result : {GameRecord::Result::Won, GameRecord::Result::Lost, GameRecord::Result::Solved}) {
    GameRecord record = Sample();
    record.result = result;
    std::string error;
    const auto read = GameRecord::FromJson(record.ToJson(), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, record);
  }
  std::string error;
  const auto lost = GameRecord::FromJson(LostByMove().ToJson(), error);
  ASSERT_TRUE(lost.has_value()) << error;
  EXPECT_EQ(*lost, LostByMove());
}

// A record of the first version, as the game wrote it before the losing move was kept, reads with
// none; the second version must say whether there was one.
TEST(GameRecord, AFirstVersionRecordReadsWithoutALosingMove) {
  // Written out by hand because ToJson now writes a losingMove entry, which a row of the first
  // version lacks.
  const std::string first =
      R"({"daily":"","deal":617,"ending":"restart","freeCells":4,"hints":0,"moveList":"24+-200+28*","moves":3,)"
      R"("playedAt":1799000000,"result":"lost","score":5,"seconds":12,"solverPlayed":false})";
  std::string error;
  const auto read = GameRecord::FromJson(first, error, 1);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->deal, 617);
  EXPECT_EQ(read->moves, 3);
  EXPECT_FALSE(read->losingMove.has_value());
  // The same text without a version argument is read as the current form, where a missing
  // losingMove is an error and not taken as none.
  EXPECT_FALSE(GameRecord::FromJson(first, error).has_value());
  EXPECT_EQ(error, "no losingMove");
  // Versions on either side of the known range are refused, even though the text itself reads well
  // as version 1.
  EXPECT_FALSE(GameRecord::FromJson(first, error, 0).has_value());
  EXPECT_FALSE(GameRecord::FromJson(first, error, GameRecord::kVersion + 1).has_value());
}

// Each field the reader checks, damaged in turn: the row is refused with the reason.
TEST(GameRecord, RefusesADamagedRecordNamingWhy) {
  const std::string sound = Sample().ToJson();
  // Replaces the first match in a copy of the sound record. A pattern that is not found fails the
  // test, so a changed JSON layout cannot leave a case undamaged without notice.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = sound;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // The error is a part of the expected message, looked up with find. In the last two rows the
  // JSON is well formed but the move is impossible: "5 5 2" ends where it starts, and 53 is no
  // card of the game.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {sound.substr(0, sound.size() / 2), "not a JSON object"},
      {with("\"deal\":617", "\"deal\":\"617\""), "deal is not a whole number"},
      {with("\"deal\":617", "\"deal\":99999999999"), "deal is not a whole number in range"},
      {with("\"deal\":617,", ""), "no deal"},
      {with("\"result\":\"solved\"", "\"result\":\"draw\""), "result is not won, lost or solved"},
      {with("\"solverPlayed\":true", "\"solverPlayed\":1"), "solverPlayed is not true or false"},
      {with("\"moves\":98", "\"moves\":-1"), "a count out of range"},
      {with("\"freeCells\":3", "\"freeCells\":9"), "a count out of range"},
      {with("\"ending\":\"solver\"", "\"ending\":\"" + std::string(40, 'x') + "\""), "longer than any game writes"},
      {with("\"losingMove\":null", "\"losingMove\":\"5 8 2\""), "losingMove is not a move"},
      {with("\"losingMove\":null", "\"losingMove\":{\"move\":\"5 8 2\",\"card\":23}"), "losingMove: no number"},
      {with("\"losingMove\":null", "\"losingMove\":{\"move\":\"5 5 2\",\"card\":23,\"number\":13}"),
       "losingMove is not a move of the game"},
      {with("\"losingMove\":null", "\"losingMove\":{\"move\":\"5 8 2\",\"card\":53,\"number\":13}"),
       "losingMove is not a move of the game"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(GameRecord::FromJson(c.text, error).has_value()) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
  }
}

TEST(GameHistory, KeepsGamesOldestFirstAndSetsDamagedRowsAside) {
  platform::MemoryPrefStore store;
  GameHistory history(store);
  GameRecord first = Sample();
  first.deal = 1;
  history.Append(first);
  // Put into the store directly, since Append would write a sound row with the current version.
  store.AppendHistory(GameRecord::kVersion, "{not json", GameHistory::kKeep);
  store.AppendHistory(0, Sample().ToJson(), GameHistory::kKeep);
  // A newer game's row: not ours to read or to move.
  store.AppendHistory(GameRecord::kVersion + 1, "{\"another\":\"form\"}", GameHistory::kKeep);
  GameRecord last = Sample();
  last.deal = 2;
  history.Append(last);

  const auto games = history.Load();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0], first);
  EXPECT_EQ(games[1], last);
  // Five rows went in. The broken text and the version 0 row are set aside; the two games and the
  // newer row remain, which makes the 3 in History() below. Load returns 2 because it passes over
  // the newer row.
  ASSERT_EQ(store.SetAsideRows().size(), 2u);
  EXPECT_EQ(store.SetAsideRows()[0].first.record, "{not json");
  // This row's JSON is sound, so it is the version number alone that has it refused.
  EXPECT_EQ(store.SetAsideRows()[1].second, "version 0 is no version of the record");
  EXPECT_EQ(store.SetAsideRows()[0].second, "not a JSON object");
  EXPECT_EQ(store.History().size(), 3u);
  // Set aside once: a second load finds nothing more to move.
  EXPECT_EQ(history.Load().size(), 2u);
  EXPECT_EQ(store.SetAsideRows().size(), 2u);
}

// A store the previous version wrote keeps its games: their rows read as the first version, and
// the games kept after them carry their losing move.
TEST(GameHistory, RowsOfThePreviousVersionStayBesideTheNewOnes) {
  platform::MemoryPrefStore store;
  const std::string firstVersion =
      R"({"daily":"","deal":5,"ending":"new","freeCells":4,"hints":1,"moveList":"","moves":0,)"
      R"("playedAt":1799000000,"result":"lost","score":0,"seconds":3,"solverPlayed":false})";
  // The version travels beside the text in the store, and Load needs it to know that a missing
  // losingMove is allowed here.
  store.AppendHistory(1, firstVersion, GameHistory::kKeep);
  GameHistory history(store);
  history.Append(LostByMove());
  const auto games = history.Load();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].deal, 5);
  EXPECT_FALSE(games[0].losingMove.has_value());
  EXPECT_EQ(games[1], LostByMove());
  EXPECT_TRUE(store.SetAsideRows().empty());
  EXPECT_EQ(store.History().front().version, 1) << "the old row is left as it was written";
}

TEST(GameHistory, KeepsTheLastTenThousandGames) {
  platform::MemoryPrefStore store;
  GameHistory history(store);
  GameRecord record = Sample();
  // Three games more than the limit: deals 0, 1 and 2 drop out, and deals 3 to kKeep + 2 remain,
  // which is exactly kKeep games.
  for (int deal = 0; deal < static_cast<int>(GameHistory::kKeep) + 3; ++deal) {
    record.deal = deal;
    history.Append(record);
  }
  const auto games = history.Load();
  ASSERT_EQ(games.size(), GameHistory::kKeep);
  EXPECT_EQ(games.front().deal, 3);
  EXPECT_EQ(games.back().deal, static_cast<int>(GameHistory::kKeep) + 2);
}

}  // namespace
}  // namespace control
