/*
 * Checks that AtomicFile replaces a file as a whole or leaves it alone: the content goes to a
 * temporary file beside the target, which a rename then puts in place. The tests compare the
 * target's content and count the folder's entries to find leftovers. They cover plain replacement,
 * a write without commit, a writer killed midway and two failures that throw.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Counts files and folders directly inside the folder, without descending into subfolders.
int CountEntries(const std::filesystem::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(AtomicFileTest, ReplaceCreatesAndReplacesWithoutLeavingTemporaries) {
  TempFolder folder;
  auto target = folder / "daily_challenges.json";
  AtomicFile::Replace(target, "first");
  EXPECT_EQ(ReadFile(target), "first");
  AtomicFile::Replace(target, "second, longer than the first");
  EXPECT_EQ(ReadFile(target), "second, longer than the first");
  AtomicFile::Replace(target, "");
  EXPECT_EQ(ReadFile(target), "");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

TEST(AtomicFileTest, TemporaryLivesNextToTheTarget) {
  TempFolder folder;
  AtomicFile file(folder / "stats.json");
  // Being in the same folder keeps both names on one file system, which a rename cannot cross.
  EXPECT_EQ(file.TemporaryPath().parent_path(), folder.Path());
  EXPECT_NE(file.TemporaryPath(), folder / "stats.json");
}

TEST(AtomicFileTest, WithoutCommitTheOldFileStaysAndTheTemporaryGoes) {
  TempFolder folder;
  auto target = folder / "stats.json";
  WriteFile(target, "old");
  {
    // The block ends the object's life without a commit, so its destructor has run before the
    // checks.
    AtomicFile file(target);
    file.Write("new content that is never committed");
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

// The process dies after the temporary file is written and synced but before the rename.
TEST(AtomicFileTest, WriterKilledBeforeTheRenameLeavesTheOldFileWhole) {
  TempFolder folder;
  auto target = folder / "daily_challenges.json";
  // Old and new content differ in both letter and length, so a mixed or cut file would show.
  const std::string old(5000, 'o');
  AtomicFile::Replace(target, old);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile file(target);
    file.Write(std::string(8000, 'n'));
    // SIGKILL cannot be caught, so no destructor runs in the child and the temporary file stays
    // behind. The exit below keeps the child from ever running on into the parent's checks.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(ReadFile(target), old);
  // The interrupted temporary is there (so the write really happened) and harms nothing.
  EXPECT_EQ(CountEntries(folder.Path()), 2);
  AtomicFile::Replace(target, "after");
  EXPECT_EQ(ReadFile(target), "after");
}

TEST(AtomicFileTest, FolderThatDoesNotExistIsAnErrorNamingTheFile) {
  TempFolder folder;
  auto target = folder / "missing" / "file.json";
  try {
    AtomicFile::Replace(target, "x");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos) << error.what();
  }
}

TEST(AtomicFileTest, RenameOntoAFolderFailsAndKeepsItIntact) {
  TempFolder folder;
  auto target = folder / "taken";
  std::filesystem::create_directory(target);
  WriteFile(target / "inside", "kept");
  EXPECT_THROW(AtomicFile::Replace(target, "x"), std::runtime_error);
  EXPECT_EQ(ReadFile(target / "inside"), "kept");
  // The single entry is the folder itself, so the failed rename also left no temporary file.
  EXPECT_EQ(CountEntries(folder.Path()), 1);
}

}  // namespace
}  // namespace platform
