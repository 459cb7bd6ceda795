// Stores that other hands (a crash, a disk, a person) have damaged: the game reads what it can,
// keeps what it can't read aside, and never loses a write the database refused for a while.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"
#include "support/RawSql.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::RawSql;
using testing::TempFolder;


// The rows go in through raw SQL before the store opens, and each is bad in its own way: no kind,
// text where the kind says int, 1099511627776 (2 to the 40th, too wide for 32 bits), a string
// without a value, and a kind the test expects the store not to know. The sound row comes last, so
// skipping a bad one must not end the reading.
TEST(SqlitePrefStoreRowsTest, RowsThatDontFitAreSkippedAndLoggedOnce) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  // A table without the NOT NULL our own schema has, as an older or foreign writer may leave it.
  RawSql(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value);"
         "INSERT INTO prefs VALUES ('nullKind', NULL, 5);"
         "INSERT INTO prefs VALUES ('textInt', 'int', 'seven');"
         "INSERT INTO prefs VALUES ('hugeInt', 'int', 1099511627776);"
         "INSERT INTO prefs VALUES ('nullText', 'string', NULL);"
         "INSERT INTO prefs VALUES ('oddKind', 'blob', x'00');"
         "INSERT INTO prefs VALUES ('good', 'int', 42);");
  // The capture starts before the store is opened, so that lines logged during opening are counted
  // too.
  LogCapture log;
  SqlitePrefStore store(path);
  // A skipped row must look like a missing key to both getters and to HasKey: the caller's default
  // comes back, whatever the row's kind claimed.
  for (const char* key : {"nullKind", "textInt", "hugeInt", "nullText", "oddKind"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store.GetInt(key, -1), -1);
    EXPECT_EQ(store.GetString(key, "default"), "default");
    EXPECT_FALSE(store.HasKey(key));
    EXPECT_TRUE(log.Contains(std::string("\"") + key + "\" skipped", LogLevel::Error));
  }
  EXPECT_EQ(store.GetInt("good"), 42);
  // Each matching line adds one, because the comparison's true counts as 1. The loop above asked
  // for "nullKind" three times, so a store that logged on each read would fail here.
  std::size_t lines = 0;
  for (const auto& line : log.Lines()) lines += line.message.find("\"nullKind\" skipped") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  // A skipped row is replaced by the next write of its key.
  store.SetInt("nullKind", 3);
  EXPECT_EQ(store.GetInt("nullKind"), 3);
}

// The damage function gets the path where the store would be, with nothing there yet, and leaves
// something unusable behind. Lambdas that capture nothing convert to this plain function pointer.
struct DamageCase {
  const char* name;
  void (*damage)(const std::filesystem::path& path);
};

// The same size gives the same text each time, so a test can call it again to check that a file
// was kept byte for byte. The phrase has 23 characters: Junk(300) repeats it 14 times to 322 and
// cuts the result to 300.
std::string Junk(std::size_t size) {
  std::string junk;
  while (junk.size() < size) junk += "this is not a database ";
  return junk.substr(0, size);
}

// A good store with a few values, then `keep` bytes of it.
void Truncate(const std::filesystem::path& path, std::uintmax_t keep) {
  {
    // 200 values of 300 characters are 60,000 bytes of text, so a cut at 4096 + 100 bytes loses
    // most of them. The inner scope closes the store before its file is changed from outside.
    SqlitePrefStore store(path);
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), Junk(300));
    store.Flush();
  }
  // A leftover write-ahead log could give SQLite back the pages that the cut takes away. Removing
  // a file that isn't there is no error.
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
  std::filesystem::resize_file(path, keep);
}

// The damage comes in three sorts: bytes that are no whole database, sound databases whose prefs
// isn't a table with the needed columns, and paths that aren't regular files. All must end the
// same way in the test below.
const DamageCase kDamages[] = {
    {"garbage", [](const std::filesystem::path& p) { testing::WriteFile(p, Junk(8192)); }},
    {"plain text", [](const std::filesystem::path& p) { testing::WriteFile(p, "GameSeed=617\nMove=3\n"); }},
    {"truncated", [](const std::filesystem::path& p) { Truncate(p, 4096 + 100); }},
    {"damaged header",
     [](const std::filesystem::path& p) {
       Truncate(p, 65536);
       std::string bytes = testing::ReadFile(p);
       // SQLite recognizes its files by their first 16 bytes, "SQLite format 3" and a zero byte.
       // With a 9 in place of the 3 the library takes the file for no database, though the pages
       // behind it came from a good store.
       bytes.replace(0, 16, "SQLite format 9");
       testing::WriteFile(p, bytes);
     }},
    {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"no kind column", [](const std::filesystem::path& p) { RawSql(p, "CREATE TABLE prefs (key TEXT, value)"); }},
    {"prefs a view",
     [](const std::filesystem::path& p) { RawSql(p, "CREATE TABLE t (key, kind, value); CREATE VIEW prefs AS SELECT * FROM t"); }},
    {"a link",
     [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.parent_path() / "elsewhere", p); }},
};

TEST(SqlitePrefStoreDamageTest, DamagedStoreIsKeptAsideAndAFreshOneMade) {
  for (const auto& c : kDamages) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto path = folder / SqlitePrefStore::kFileName;
    c.damage(path);
    // The constructor must only refuse and leave the damaged thing where it is, because
    // OpenOrSetAside has to find it at the same path afterwards. The braces matter: with
    // parentheses the statement would declare a variable named path.
    EXPECT_THROW(SqlitePrefStore{path}, StoreDamaged);
    LogCapture log;
    auto opened = SqlitePrefStore::OpenOrSetAside(path);
    // This stops the test if nothing was set aside, since the next lines dereference the optional.
    ASSERT_TRUE(opened.keptAs.has_value());
    EXPECT_EQ(*opened.keptAs, folder / "prefs.sqlite.corrupt");
    // symlink_status looks at the link itself. In the "a link" case the target doesn't exist, so a
    // plain exists(path) would follow the kept link and report it missing.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(*opened.keptAs)));
    EXPECT_TRUE(log.Contains("kept as", LogLevel::Error));
    opened.store->SetInt("Move", 3);
    EXPECT_EQ(opened.store->GetInt("Move"), 3);
    // SQLite creates a missing database file, so opening the store through the planted link would
    // have made "elsewhere".
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere")) << "followed a planted link";
  }
}

TEST(SqlitePrefStoreDamageTest, EarlierCopiesAreNeverOverwritten) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  // The first name is already taken, so the new copy has to move on to "-2" and leave the older
  // text untouched.
  testing::WriteFile(folder / "prefs.sqlite.corrupt", "first copy");
  testing::WriteFile(path, Junk(4096));
  const auto opened = SqlitePrefStore::OpenOrSetAside(path);
  // Comparing an optional with a path is false when the optional is empty, so this also checks
  // that something was kept.
  EXPECT_EQ(opened.keptAs, folder / "prefs.sqlite.corrupt-2");
  EXPECT_EQ(testing::ReadFile(folder / "prefs.sqlite.corrupt"), "first copy");
  EXPECT_EQ(testing::ReadFile(folder / "prefs.sqlite.corrupt-2"), Junk(4096));
}

TEST(SqlitePrefStoreDamageTest, SoundStoreIsOpenedAsItIs) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  // The temporary store is closed at the end of this statement, before the same file is opened
  // again.
  SqlitePrefStore(path).SetInt("GameSeed", 617);
  const auto opened = SqlitePrefStore::OpenOrSetAside(path);
  EXPECT_FALSE(opened.keptAs.has_value());
  EXPECT_EQ(opened.store->GetInt("GameSeed"), 617);
}

TEST(SqlitePrefStoreFilesTest, NewStoreIsThePlayersAloneWhateverTheUmask) {
  TempFolder folder;
  // With a umask of zero, the file gets exactly the mode it is created with; a plain 0666 would
  // show up as readable by everyone. The umask belongs to the whole process, so it is put back
  // before the checks.
  const mode_t old = umask(0);
  { SqlitePrefStore store(folder / SqlitePrefStore::kFileName); store.SetInt("a", 1); }
  umask(old);
  const auto perms = std::filesystem::status(folder / SqlitePrefStore::kFileName).permissions();
  EXPECT_EQ(perms, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// --- Writes the database refuses wait in memory, in order, and are written later. ---

TEST(SqlitePrefStoreRefusedWritesTest, ReadOnlyStoreKeepsChangesInMemoryAndSaysSoOnce) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  // A writable store makes the file first, so the read-only one has something to open and the
  // value 4 is there to compare with at the end.
  SqlitePrefStore(path).SetInt("Move", 4);
  SqlitePrefStore store(path, SqlitePrefStore::Access::ReadOnly);
  // Four writes are refused below, yet the callback and the log line may each come only once.
  int told = 0;
  store.onWriteFailure = [&](const std::string&) { ++told; };
  LogCapture log;
  EXPECT_EQ(store.GetInt("Move"), 4);
  store.SetInt("Move", 5);
  store.SetString("ContinueGame", "1+-200+2*");
  store.DeleteKey("Move");
  store.SetInt("Move", 6);
  EXPECT_EQ(store.GetInt("Move"), 6);
  EXPECT_EQ(store.GetString("ContinueGame"), "1+-200+2*");
  EXPECT_EQ(told, 1);
  std::size_t lines = 0;
  for (const auto& line : log.Lines()) lines += line.message.find("can't write") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(store.UnsavedWrites(), 2u);  // one per key: later writes replace earlier ones
  store.Flush();                         // logs, doesn't throw
  // The file still holds the 4: neither the changes nor the Flush reached it, though the read-only
  // store itself answered 6.
  EXPECT_EQ(SqlitePrefStore(path).GetInt("Move"), 4);
}

// Holds the database's write lock from another connection until released.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& path) {
    sqlite3_open(path.c_str(), &db_);
    // BEGIN IMMEDIATE takes the write lock at once, without any change to the data. Other
    // connections can still read but not write.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  void Release() {
    // Nothing was written, so the COMMIT only gives up the lock. Clearing db_ afterwards keeps the
    // destructor from releasing it a second time.
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  ~WriteLock() {
    if (db_) Release();
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(SqlitePrefStoreRefusedWritesTest, WriteRefusedByALockIsWrittenBeforeTheNextOne) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore store(path);
  store.SetString("ContinueGame", "1+-200+2*");
  WriteLock lock(path);
  store.SetString("ContinueGame", "1+-200+2*3+-105+4*");  // waits out the busy time, then waits in memory
  EXPECT_EQ(store.UnsavedWrites(), 1u);
  EXPECT_EQ(store.GetString("ContinueGame"), "1+-200+2*3+-105+4*");
  lock.Release();
  // No Flush is called here: an ordinary write to another key must carry the waiting one along,
  // which leaves nothing unsaved.
  store.SetInt("Move", 2);
  EXPECT_EQ(store.UnsavedWrites(), 0u);
  // A second store sees only what is in the file, so these reads can't be answered from the first
  // store's memory.
  SqlitePrefStore reader(path);
  EXPECT_EQ(reader.GetString("ContinueGame"), "1+-200+2*3+-105+4*");
  EXPECT_EQ(reader.GetInt("Move"), 2);
}

TEST(SqlitePrefStoreRefusedWritesTest, FlushWritesWhatWaits) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore store(path);
  WriteLock lock(path);
  store.SetInt("Move", 9);
  lock.Release();
  // The lock is gone and no other write follows, so Flush alone has to bring the waiting value to
  // the file.
  store.Flush();
  EXPECT_EQ(SqlitePrefStore(path).GetInt("Move"), 9);
}

TEST(SqlitePrefStoreAtomicTest, WritesTogetherLandTogetherOrWaitTogether) {
  TempFolder folder;
  const auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore store(path);
  store.Atomically([&] {
    store.SetInt("GameSeed", 1);
    store.SetString("ContinueGame", "");
  });
  EXPECT_EQ(SqlitePrefStore(path).GetInt("GameSeed"), 1);
  {
    WriteLock lock(path);
    store.Atomically([&] {
      store.SetInt("GameSeed", 617);
      store.SetString("ContinueGame", "5+-105+0*");
    });
    // This reader opens while the lock is held and must see the old pair, while the writing store
    // already answers with the new one.
    SqlitePrefStore reader(path);
    EXPECT_EQ(reader.GetInt("GameSeed"), 1) << "half of the pair written";
    EXPECT_EQ(store.GetInt("GameSeed"), 617);
  }
  // The lock ended with the scope above; a Flush inside it would have been refused like the
  // writes.
  store.Flush();
  SqlitePrefStore reader(path);
  EXPECT_EQ(reader.GetInt("GameSeed"), 617);
  EXPECT_EQ(reader.GetString("ContinueGame"), "5+-105+0*");
}

}  // namespace
}  // namespace platform
