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

// Checks the answer to bad arguments: status 2, nothing on stdout, one line on stderr.
void ExpectUsageError(const CliResult& result);

}  // namespace cli_test
