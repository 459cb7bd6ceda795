/*
 * Tests the deal command from outside, by running the program and reading what it prints. Known
 * deals are compared card by card, the ends of the number range are tried for acceptance and
 * repeatability, and malformed arguments must all get the same kind of refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliRun.h"

namespace cli_test {
namespace {

struct DealOutput {
  // Kept as text because it is passed on as a command-line word.
  std::string number;
  std::string layout;
};

class DealCommandLayout : public testing::TestWithParam<DealOutput> {};

TEST_P(DealCommandLayout, PrintsOneLinePerColumnBottomCardFirst) {
  const CliResult result = RunCli({"deal", GetParam().number});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, GetParam().layout);
  EXPECT_EQ(result.err, "");
}

// Each layout has four columns of seven cards and then four of six: 28 + 24 = 52, the whole pack.
INSTANTIATE_TEST_SUITE_P(KnownDeals, DealCommandLayout,
                         testing::Values(DealOutput{"1",
                                                    "JD KD 2S 4C 3S 6D 6S\n"
                                                    "2D KC KS 5C TD 8S 9C\n"
                                                    "9H 9S 9D TS 4S 8D 2H\n"
                                                    "JC 5S QD QH TH QS 6H\n"
                                                    "5D AD JS 4H 8H 6C\n"
                                                    "7H QC AS AC 2C 3D\n"
                                                    "7C KH AH 4D JH 8C\n"
                                                    "5H 3H 3C 7S 7D TC\n"},
                                         DealOutput{"617",
                                                    "7D TD TH KD 4C 4S JD\n"
                                                    "AD 7S QC 5H QS TS KS\n"
                                                    "5C QD 3H 9S 9C 2H KC\n"
                                                    "3S AC 9D 3C 9H 5D 4H\n"
                                                    "5S 6D 6S 8S 7C JC\n"
                                                    "8C 8H 8D 7H 6H 6C\n"
                                                    "2D AS 3D 4D 2C JH\n"
                                                    "AH KH TC JS 2S QH\n"}));

TEST(DealCommandRange, AcceptsTheWholeIntRange) {
  // The first two are the lowest and highest values of a 32-bit int; 0 and -1 show that a deal
  // number need not be positive.
  for (const char* number : {"-2147483648", "2147483647", "0", "-1"}) {
    const CliResult result = RunCli({"deal", number});
    EXPECT_EQ(result.status, 0) << number;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 8) << number;
    // Runs the same deal again: a number must give the same table every time.
    EXPECT_EQ(RunCli({"deal", number}).out, result.out) << number;
  }
  // Guards against the sign being dropped, which would make -1 deal the same table as 1.
  EXPECT_NE(RunCli({"deal", "-1"}).out, RunCli({"deal", "1"}).out);
}

class DealCommandBadArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(DealCommandBadArguments, ExplainOnOneLineAndExitWithStatusTwo) {
  std::vector<std::string> words{"deal"};
  words.insert(words.end(), GetParam().begin(), GetParam().end());
  ExpectUsageError(RunCli(words));
}

// In order: no number, letters, a number with a letter after it, an empty word, one past each end
// of the int range, a fraction, and one number too many. 12x and 1.5 begin with valid digits, so a
// parser that stops at the first bad character would wrongly accept them.
INSTANTIATE_TEST_SUITE_P(Words, DealCommandBadArguments,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"abc"},
                                         std::vector<std::string>{"12x"}, std::vector<std::string>{""},
                                         std::vector<std::string>{"2147483648"},
                                         std::vector<std::string>{"-2147483649"},
                                         std::vector<std::string>{"1.5"}, std::vector<std::string>{"1", "2"}));

TEST(CliHelp, ListsTheDealCommand) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  // Looks for a fragment, so the rest of the help can change freely.
  EXPECT_NE(result.out.find("deal N"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace cli_test
