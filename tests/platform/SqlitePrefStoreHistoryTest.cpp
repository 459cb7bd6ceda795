/*
 * Exercises the game history a preference store keeps beside its keys: records in order, trimmed
 * to a limit passed with each append. The SQLite store and the in-memory one are reached through
 * their common interface, and Records reduces their rows to plain texts so that whole histories
 * can be compared at once. Tests about the file open another store on the same path, or use raw
 * SQL to plant tables beforehand and to look at them afterwards. The last test depends on its
 * order: append under a foreign lock, release the lock, then flush.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/MemoryPrefStore.h"
#include "platform/SqlitePrefStore.h"
#include "support/RawSql.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::RawSql;
using testing::TempFolder;

// The texts are copied out, so the result stays valid when the store passed in is a temporary. Ids
// and versions are left out; the test that cares about them reads the rows itself.
std::vector<std::string> Records(const IPrefStore& store) {
  std::vector<std::string> records;
  for (const auto& row : store.History()) records.push_back(row.record);
  return records;
}


TEST(PrefStoreHistory, KeepsTheNewestGamesInOrderAcrossReopening) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  MemoryPrefStore memory;
  {
    SqlitePrefStore store(path);
    // The last argument is the number of games to keep: seven appends with a limit of 5 drop "game
    // 1" and "game 2" and leave 3 to 7, oldest first.
    for (int i = 1; i <= 7; ++i) {
      store.AppendHistory(1, "game " + std::to_string(i), 5);
      memory.AppendHistory(1, "game " + std::to_string(i), 5);
    }
  }
  const std::vector<std::string> newest{"game 3", "game 4", "game 5", "game 6", "game 7"};
  SqlitePrefStore reopened(path);
  EXPECT_EQ(Records(reopened), newest);
  EXPECT_EQ(Records(memory), newest);
  const auto rows = reopened.History();
  // Ids must rise strictly from row to row. The loop starts at 1 because each row is compared with
  // the one before it.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id);
  EXPECT_EQ(rows.front().version, 1);
  // The keys are a store of their own: removing them all leaves the games.
  reopened.SetInt("Move", 3);
  reopened.DeleteAll();
  EXPECT_EQ(Records(reopened), newest);
}

// A store written before the history existed opens with its keys and an empty history.
TEST(PrefStoreHistory, AStoreFromBeforeTheHistoryOpensWithNone) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  RawSql(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
         "INSERT INTO prefs VALUES ('GameSeed', 'int', 617);");
  {
    // Read-only access comes first, while the file still has no history table and this store can't
    // add one. The missing table must read as an empty history, not as damage.
    SqlitePrefStore readOnly(path, SqlitePrefStore::Access::ReadOnly);
    EXPECT_TRUE(readOnly.History().empty());
    EXPECT_EQ(readOnly.GetInt("GameSeed"), 617);
  }
  SqlitePrefStore store(path);
  EXPECT_TRUE(store.History().empty());
  EXPECT_EQ(store.GetInt("GameSeed"), 617);
  // The first append through a writable store must work on the old file, and the store opened next
  // must find the record there.
  store.AppendHistory(1, "first", 10);
  EXPECT_EQ(Records(SqlitePrefStore(path)), std::vector<std::string>{"first"});
}

TEST(PrefStoreHistory, AHistoryTableOfAnotherShapeIsMovedAsideNotTheStore) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  RawSql(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
         "INSERT INTO prefs VALUES ('GameSeed', 'int', 5);"
         "CREATE TABLE game_history (x); INSERT INTO game_history VALUES ('odd');");
  // Only the history is unusable here, so opening must not throw, and GameSeed must stay readable
  // in the same file.
  SqlitePrefStore store(path);
  EXPECT_EQ(store.GetInt("GameSeed"), 5);
  EXPECT_TRUE(store.History().empty());
  store.AppendHistory(1, "new", 10);
  EXPECT_EQ(Records(store), std::vector<std::string>{"new"});
  // SQLite accepts this statement only if the old table now exists under the new name and still
  // has its column x.
  RawSql(path, "SELECT x FROM game_history_unreadable");
}

TEST(PrefStoreHistory, ARowSetAsideLeavesTheHistoryForGood) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  MemoryPrefStore memory;
  for (IPrefStore* store : std::vector<IPrefStore*>{&memory}) {
    store->AppendHistory(1, "a", 10);
    store->AppendHistory(1, "b", 10);
    // front() is the oldest row, "a", so "b" is what must remain. The id comes from the history
    // just read, because callers don't choose ids.
    store->SetAsideHistory(store->History().front().id, "unreadable");
    EXPECT_EQ(Records(*store), std::vector<std::string>{"b"});
  }
  ASSERT_EQ(memory.SetAsideRows().size(), 1u);
  EXPECT_EQ(memory.SetAsideRows()[0].second, "unreadable");
  {
    SqlitePrefStore store(path);
    store.AppendHistory(1, "a", 10);
    store.AppendHistory(1, "b", 10);
    // The same steps run on the file, in a scope that closes the store, so the check below shows
    // that "a" stays away after reopening.
    store.SetAsideHistory(store.History().front().id, "unreadable");
  }
  EXPECT_EQ(Records(SqlitePrefStore(path)), std::vector<std::string>{"b"});
  // The statement needs a table of rows set aside that has the columns record and why.
  RawSql(path, "CREATE TABLE check_aside AS SELECT * FROM game_history_set_aside WHERE record = 'a' AND why = 'unreadable'");
}

// A game and the statistics it changed are written together: while another program holds the
// database, both wait in memory (and read back), and then both land.
TEST(PrefStoreHistory, AGameAndItsStatisticsLandTogether) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore store(path);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // From here on the other connection holds the write lock, so the store can read the file but not
  // write to it.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.Atomically([&] {
    store.SetString("StatsGame", "won one");
    store.AppendHistory(1, "the win", 10);
  });
  // A history append counts as a waiting write just as a key does: one SetString and one append
  // make two.
  EXPECT_EQ(store.UnsavedWrites(), 2u);
  EXPECT_EQ(Records(store), std::vector<std::string>{"the win"});
  EXPECT_EQ(store.GetString("StatsGame"), "won one");
  {
    // Seen from another store, neither half has arrived. If only one were visible, the statistics
    // and the history would disagree.
    SqlitePrefStore other(path, SqlitePrefStore::Access::ReadOnly);
    EXPECT_TRUE(other.History().empty());
    EXPECT_FALSE(other.HasKey("StatsGame"));
  }
  ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(holder);
  // The Flush has to come after the COMMIT, since before it the lock would refuse both writes
  // again.
  store.Flush();
  EXPECT_EQ(store.UnsavedWrites(), 0u);
  SqlitePrefStore reopened(path);
  EXPECT_EQ(Records(reopened), std::vector<std::string>{"the win"});
  EXPECT_EQ(reopened.GetString("StatsGame"), "won one");
}

}  // namespace
}  // namespace platform
