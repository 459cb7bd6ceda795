/*
 * Checks share codes from both ends through the command line. One test turns the solution of game
 * 617 into a code and compares it, played and read back, with the standard notation; the other
 * expects usage errors for a damaged code and for a bare position.
 */
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"
#include "support/OutputPath.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

// A solution's share code is one line that plays back as the solution in the standard notation.
TEST(ShareCodeCommand, ACodePlaysAsTheGameItCarries) {
  const CliResult code = RunCli({"solve", "617", "--notation", "share"});
  ASSERT_EQ(code.status, 0) << code.err;
  // The first newline must also be the last character. Empty output would pass here, since npos
  // equals 0 - 1, but it fails the next check.
  EXPECT_EQ(code.out.find('\n'), code.out.size() - 1) << code.out;
  EXPECT_EQ(code.out.rfind("FC", 0), 0u) << code.out;
  const CliResult standard = RunCli({"solve", "617", "--notation", "standard"});
  const test_support::ScriptFile codeFile(code.out);
  const test_support::ScriptFile gameFile(standard.out);
  // The script makes no move, so a win has to come from the moves in the board file.
  const test_support::ScriptFile quit("quit\n");
  const CliResult byCode = RunCli({"play", "--board", codeFile.Path(), "--script", quit.Path()});
  const CliResult byGame = RunCli({"play", "--board", gameFile.Path(), "--script", quit.Path()});
  EXPECT_EQ(byCode.status, 0) << byCode.err;
  EXPECT_EQ(byCode.out, byGame.out);
  EXPECT_NE(byCode.out.find("won: yes"), std::string::npos) << byCode.out;
  // Read back, it is the same game again.
  EXPECT_EQ(RunCli({"solve", "--board", codeFile.Path(), "--notation", "standard"}).out,
            RunCli({"solve", "--board", gameFile.Path(), "--notation", "standard"}).out);
}

TEST(ShareCodeCommand, AWrongCheckCharacterIsRefusedAndNothingPlayed) {
  std::string code = RunCli({"solve", "617", "--notation", "share"}).out;
  code.erase(code.find('\n'));
  // Always changes the character: '0' becomes '1', anything else '0'. The newline must be gone by
  // now, or it would be replaced instead.
  code.back() = code.back() == '0' ? '1' : '0';
  const test_support::ScriptFile codeFile(code + "\n");
  const CliResult played = RunCli({"play", "--board", codeFile.Path()});
  ExpectUsageError(played);
  EXPECT_NE(played.err.find("check character is wrong"), std::string::npos) << played.err;
  // A position has no code.
  const test_support::ScriptFile position(RunCli({"export", "617"}).out);
  ExpectUsageError(RunCli({"solve", "--board", position.Path(), "--notation", "share"}));
}

}  // namespace
}  // namespace cli_test
