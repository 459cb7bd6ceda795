#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// One command of freecell-cli. Run gets the words after the command name and returns the exit
// status; output goes to out, errors to err.
struct CliCommand {
  std::string name;
  std::string usage;    // e.g. "deal N"
  std::string summary;  // one line for --help
  std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)> run;
};

std::vector<CliCommand>& Commands();

// Each command file registers itself with one static CliCommandRegistrar.
struct CliCommandRegistrar {
  explicit CliCommandRegistrar(CliCommand command) { Commands().push_back(std::move(command)); }
};

// Exit status for bad arguments, shared by every command.
constexpr int kBadArguments = 2;

// Parses a whole 32-bit signed integer; false for anything else (empty, trailing text, overflow).
bool ParseInt(const std::string& text, int& value);

}  // namespace cli
