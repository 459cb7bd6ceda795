/*
 * Runs the command-line program through the shell and gathers its exit status and both output
 * streams for the tests to compare. The streams go to files named after the running test, so calls
 * need a current test, and a second call in one test overwrites the files of the first; the
 * returned result holds its own copies.
 */
#include "CliRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/OutputPath.h"
#include "support/ScriptFile.h"

namespace cli_test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quote(const std::string& word) {
  std::string quoted = "'";
  // A single quote can't stand inside single quotes, so it closes them, adds an escaped one and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::filesystem::path OutputFolder() {
  return test_support::OutputFolder("cli");
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& words) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    // Parameterized tests have slashes in their names, which would otherwise be read as folders.
    if (c == '/') c = '_';
  }
  const auto folder = OutputFolder();
  const auto outPath = folder / (name + ".out");
  const auto errPath = folder / (name + ".err");

  std::string command = Quote(FREECELL_CLI_PATH);
  for (const auto& word : words) command += " " + Quote(word);
  command += " >" + Quote(outPath.string()) + " 2>" + Quote(errPath.string());

  CliResult result;
  const int raw = std::system(command.c_str());
  // A shell ended by a signal has no exit status, hence -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

CliResult PlayScript(const std::string& deal, const std::string& script, const std::vector<std::string>& more) {
  const test_support::ScriptFile file(script);
  std::vector<std::string> words{"play", deal, "--script", file.Path()};
  words.insert(words.end(), more.begin(), more.end());
  return RunCli(words);
}

void ExpectUsageError(const CliResult& result) {
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // Stops here on empty text, because back() below needs at least one character.
  ASSERT_FALSE(result.err.empty());
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(result.err.back(), '\n');
}

}  // namespace cli_test
