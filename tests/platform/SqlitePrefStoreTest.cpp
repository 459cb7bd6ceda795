/*
 * Checks that what a SqlitePrefStore has written is there afterwards: for a reopened store, for a
 * second connection, and after the writing process was killed. Opening a path that can't hold a
 * store must fail with an error that names it. In the crash test a forked child writes pairs of
 * values and reports each finished pair through a pipe. The parent kills it after a random number
 * of reports, checks the database file and reads back every reported pair.
 */
#include "platform/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::TempFolder;

TEST(SqlitePrefStoreTest, ValuesSurviveClosingAndReopening) {
  TempFolder folder;
  auto path = folder / SqlitePrefStore::kFileName;
  {
    SqlitePrefStore store(path);
    store.SetInt("GameSeed", 1234);
    store.SetFloat("MusicVolume", 0.5f);
    store.SetString("Setting", R"({"settings":{}})");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  SqlitePrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("GameSeed"), 1234);
  // 0.5 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(reopened.GetFloat("MusicVolume"), 0.5f);
  EXPECT_EQ(reopened.GetString("Setting"), R"({"settings":{}})");
  EXPECT_FALSE(reopened.HasKey("gone"));
}

// Every write is committed at once, so a second connection (the command-line tool) sees it
// without the first one flushing or closing.
TEST(SqlitePrefStoreTest, SecondConnectionSeesEachWriteAtOnce) {
  TempFolder folder;
  auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore writer(path);
  SqlitePrefStore reader(path);
  writer.SetInt("Move", 7);
  EXPECT_EQ(reader.GetInt("Move"), 7);
  writer.DeleteAll();
  EXPECT_FALSE(reader.HasKey("Move"));
}

TEST(SqlitePrefStoreTest, UsesWriteAheadLog) {
  TempFolder folder;
  auto path = folder / SqlitePrefStore::kFileName;
  SqlitePrefStore store(path);
  store.SetInt("a", 1);
  // Checked while the store is open, because SQLite normally deletes the log when the last
  // connection closes.
  EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));
}

// A path the store can't open: prepare gets the full path and puts the obstacle there, or does
// nothing when the missing folder is the obstacle.
struct OpenFailureCase {
  const char* name;
  std::string fileName;  // under the test folder
  void (*prepare)(const std::filesystem::path& path);
};

TEST(SqlitePrefStoreTest, OpenFailureNamesThePath) {
  const OpenFailureCase cases[] = {
      {"missing folder", "no/such/folder/prefs.sqlite", [](const std::filesystem::path&) {}},
      {"path is a folder", "folder.sqlite", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"not a database", "garbage.sqlite",
       [](const std::filesystem::path& p) {
         std::string junk;
         // 200 times 23 characters make 4600 bytes, well beyond the 100-byte header of a database,
         // so the content is refused and not just the length.
         for (int i = 0; i < 200; ++i) junk += "this is not a database ";
         testing::WriteFile(p, junk);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto path = folder / c.fileName;
    c.prepare(path);
    try {
      SqlitePrefStore store(path);
      ADD_FAILURE() << "opened " << path;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
}

// --- A writer killed at a random moment loses nothing it had finished writing. ---

std::string TextFor(int i) { return std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)); }

// Runs in the child process. An index is reported after both of its writes have returned, so each
// index the parent receives stands for two finished writes. It leaves by _exit, which skips the
// test framework's cleanup inherited through fork; the codes 2 and 3 tell a failed report from an
// exception.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int reportFd) {
  try {
    SqlitePrefStore store(path);
    for (int i = 0; i < 1000000; ++i) {
      store.SetInt("int" + std::to_string(i), i);
      store.SetString("text" + std::to_string(i), TextFor(i));
      if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
  } catch (...) {
    _exit(3);
  }
  _exit(0);
}

// Returns "ok" for a sound database, which answers the check with that single row. With several
// rows of problems the last one stays, and if the file can't be opened the first text does.
std::string IntegrityCheck(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  std::string answer = "can't open";
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
          // Zero lets SQLite go on to the next row; any other value would end the query with an
          // error.
          return 0;
        },
        &answer, nullptr);
  }
  sqlite3_close(db);
  return answer;
}

TEST(SqlitePrefStoreCrashTest, KilledWriterLosesNoReportedWrite) {
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    auto path = folder / SqlitePrefStore::kFileName;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteUntilKilled(path, pipeFds[1]);
    }
    // The parent must give up its copy of the write end. While one stays open, read never reports
    // the end of the pipe, and the loop below would hang after the child's death.
    close(pipeFds[1]);

    const int killAfter = std::uniform_int_distribution<int>(20, 400)(random);
    std::set<int> reported;
    int done = 0;
    bool killed = false;
    // Goes on after the kill until the pipe is empty: reports sent before the child died count as
    // promises too.
    while (read(pipeFds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
      reported.insert(done);
      if (!killed && static_cast<int>(reported.size()) >= killAfter) {
        // A random pause, so the kill lands anywhere inside the next writes.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(child, SIGKILL);
        killed = true;
      }
    }
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that finished or failed by itself would leave the crash untested, so the round
    // counts only if SIGKILL ended it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own: " << status;
    ASSERT_GE(static_cast<int>(reported.size()), killAfter);

    EXPECT_EQ(IntegrityCheck(path), "ok");
    SqlitePrefStore store(path);
    for (int i : reported) {
      ASSERT_EQ(store.GetInt("int" + std::to_string(i), -1), i);
      // The expected text is built again from the index: 27 gives 27 times 'b', and 300 an empty
      // string. The "<lost>" default tells a missing key from such an empty value.
      ASSERT_EQ(store.GetString("text" + std::to_string(i), "<lost>"), TextFor(i));
    }
  }
}

}  // namespace
}  // namespace platform
