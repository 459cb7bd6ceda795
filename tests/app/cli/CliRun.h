#pragma once

#include <string>
#include <vector>

namespace cli_test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built freecell-cli with these words (each passed as one argument).
CliResult RunCli(const std::vector<std::string>& words);

// Plays deal with this script (written to a file of the running test), with more arguments after.
CliResult PlayScript(const std::string& deal, const std::string& script, const std::vector<std::string>& more = {});

// Checks the answer to bad arguments: status 2, nothing on stdout, one line on stderr.
void ExpectUsageError(const CliResult& result);

}  // namespace cli_test
