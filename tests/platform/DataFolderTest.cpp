/*
 * Checks how the data folder's path is picked from four optional texts, how the process
 * environment supplies them, and when the folder appears on disk. Resolve is fed plain values and
 * touches no environment. ForProcess is run under scoped environment variables, and File and
 * Ensure work inside a temporary folder.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TempFolder.h"

namespace platform {
namespace {

struct ResolveCase {
  const char* name;
  DataFolder::Sources sources;
  std::string expected;
};

TEST(DataFolderTest, ResolvesByPrecedence) {
  // The texts stand in order of precedence: option, environment variable, XDG data home, home. The
  // first two are used whole, while the last two get a suffix: "/xdg" gives "/xdg/freecell".
  const ResolveCase cases[] = {
      {"option wins over everything", {"/opt/d", "/env/d", "/xdg", "/home/u"}, "/opt/d"},
      {"env var wins over XDG and home", {std::nullopt, "/env/d", "/xdg", "/home/u"}, "/env/d"},
      {"XDG data home", {std::nullopt, std::nullopt, "/xdg", "/home/u"}, "/xdg/freecell"},
      {"home", {std::nullopt, std::nullopt, std::nullopt, "/home/u"}, "/home/u/.local/share/freecell"},
      {"empty texts count as unset", {"", "", "", "/home/u"}, "/home/u/.local/share/freecell"},
      {"relative XDG is ignored", {std::nullopt, std::nullopt, "rel/xdg", "/home/u"}, "/home/u/.local/share/freecell"},
      {"relative option is taken as given", {"here", std::nullopt, std::nullopt, "/home/u"}, "here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataFolder::Resolve(c.sources), std::filesystem::path(c.expected)) << c.name;
  }
}

TEST(DataFolderTest, NoSourceAtAllIsAnError) {
  EXPECT_THROW(DataFolder::Resolve({}), std::runtime_error);
}

TEST(DataFolderTest, ProcessEnvironmentFeedsTheSources) {
  testing::ScopedEnv dataDir("FREECELL_DATA_DIR", "/from/env");
  testing::ScopedEnv xdg("XDG_DATA_HOME", "/from/xdg");
  EXPECT_EQ(DataFolder::ForProcess(std::nullopt).Path(), "/from/env");
  EXPECT_EQ(DataFolder::ForProcess("/from/option").Path(), "/from/option");
  // Hides the value set by dataDir, so the lookup falls through to XDG_DATA_HOME, which is still
  // set.
  testing::ScopedEnv noDataDir("FREECELL_DATA_DIR", nullptr);
  EXPECT_EQ(DataFolder::ForProcess(std::nullopt).Path(), "/from/xdg/freecell");
}

TEST(DataFolderTest, EnsureCreatesTheFolderOnDemand) {
  testing::TempFolder temp;
  DataFolder folder(temp / "a/b/freecell");
  EXPECT_FALSE(std::filesystem::exists(folder.Path()));
  // Asking for a file's path is enough to create the missing levels a, b and freecell.
  auto file = folder.File("prefs.sqlite");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
  EXPECT_EQ(file, folder.Path() / "prefs.sqlite");
  EXPECT_NO_THROW(folder.Ensure());  // a second time is fine
}

TEST(DataFolderTest, EnsureFailsWhenAFileIsInTheWay) {
  testing::TempFolder temp;
  testing::WriteFile(temp / "freecell", "not a folder");
  DataFolder folder(temp / "freecell");
  try {
    folder.Ensure();
    // Reached only if Ensure returned normally; the catch is written out so that the message can
    // be searched for the path.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(folder.Path().string()), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace platform
