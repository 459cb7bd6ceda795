// The log file lives in the data folder: the player's alone, and never written through a link
// planted there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Log.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(LogFileTest, IsCreatedForThePlayerAloneWhateverTheUmask) {
  testing::TempFolder folder;
  const mode_t old = umask(0);
  ASSERT_TRUE(Log::OpenFile((folder / "freecell.log").string()));
  umask(old);
  Log::Info("Test", "a line");
  Log::OpenFile("");
  EXPECT_EQ(std::filesystem::status(folder / "freecell.log").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_NE(testing::ReadFile(folder / "freecell.log").find("a line"), std::string::npos);
}

// The link is kept aside, as a damaged file is, and the log starts anew in its place.
TEST(LogFileTest, ALinkPlantedInItsPlaceIsSetAsideNotFollowed) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "target", "untouched");
  std::filesystem::create_symlink(folder / "target", folder / "freecell.log");
  EXPECT_TRUE(Log::OpenFile((folder / "freecell.log").string()));
  Log::Info("Test", "a line");
  Log::OpenFile("");
  EXPECT_EQ(testing::ReadFile(folder / "target"), "untouched");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "freecell.log.corrupt"));
  EXPECT_NE(testing::ReadFile(folder / "freecell.log").find("a line"), std::string::npos);
}

}  // namespace
}  // namespace platform
