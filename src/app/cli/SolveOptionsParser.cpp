/*
 * Walks the words once, left to right, sorting them into options with a number behind them and
 * plain words for the caller to interpret. Values are stored as they are met, so a repeated option
 * keeps its last value, and a failed parse may leave the outputs partly filled.
 */
#include "SolveOptionsParser.h"

#include "CliCommand.h"

namespace cli {

bool ParseSolveOptions(const std::vector<std::string>& args, std::vector<std::string>& rest,
                       solver::SolverOptions& options, int& threads, bool allowThreads, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const bool known = word == "--freecells" || word == "--max-states" || (allowThreads && word == "--threads");
    if (!known) {
      // Only a double dash marks an option, so a negative deal number such as -5 passes through to
      // rest.
      if (word.size() > 1 && word[0] == '-' && word[1] == '-') {
        err << "unknown option " << word << "\n";
        return false;
      }
      rest.push_back(word);
      continue;
    }
    int value = 0;
    if (i + 1 >= args.size() || !ParseInt(args[i + 1], value)) {
      err << word << " needs a whole number\n";
      return false;
    }
    // Steps over the value just read; otherwise the 2 of "--freecells 2" would also land in rest.
    ++i;
    if (word == "--freecells") {
      if (value < 0 || value > 4) {
        err << "--freecells must be 0 to 4\n";
        return false;
      }
      options.freeCells = value;
    } else if (word == "--max-states") {
      if (value < 1) {
        err << "--max-states must be at least 1\n";
        return false;
      }
      // The check above must precede this cast, because a negative value would wrap to a huge
      // unsigned limit.
      options.maxStates = static_cast<std::size_t>(value);
    } else {
      if (value < 1 || value > 256) {
        err << "--threads must be 1 to 256\n";
        return false;
      }
      threads = value;
    }
  }
  return true;
}

}  // namespace cli
