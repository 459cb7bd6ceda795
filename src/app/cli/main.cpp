/*
 * Entry point of the command-line tool, with the command registry and the integer parser that the
 * commands share. Registrars fill the registry during static initialization, then main matches the
 * first word against it and hands over the rest.
 */
#include <algorithm>
#include <charconv>
#include <iostream>

#include "CliCommand.h"

namespace cli {

std::vector<CliCommand>& Commands() {
  // Built on the first call, so a registrar in another file can add to it whatever the
  // initialization order.
  static std::vector<CliCommand> commands;
  return commands;
}

bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus, so "+5" needs its sign skipped.
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // "12x" stops at the x and returns false, although value already holds 12.
  return ec == std::errc() && ptr == end;
}

namespace {

void PrintHelp(std::ostream& out) {
  out << "usage: freecell-cli COMMAND [ARGS]\n\ncommands:\n";
  // Sorts a copy, leaving the registry in its own order.
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
  for (const auto& c : commands) out << "  " << c.usage << "\n      " << c.summary << "\n";
  out << "  --help\n      this list\n";
}

}  // namespace
}  // namespace cli

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) {
    std::cerr << "freecell-cli: missing command (try --help)\n";
    return cli::kBadArguments;
  }
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    cli::PrintHelp(std::cout);
    return 0;
  }
  for (const auto& command : cli::Commands()) {
    if (command.name == words[0]) {
      std::vector<std::string> args(words.begin() + 1, words.end());
      return command.run(args, std::cout, std::cerr);
    }
  }
  std::cerr << "freecell-cli: unknown command '" << words[0] << "' (try --help)\n";
  return cli::kBadArguments;
}
