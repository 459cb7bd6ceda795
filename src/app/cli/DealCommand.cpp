#include <ostream>
#include <string>
#include <vector>

#include "CliCommand.h"
#include "engine/FreeCellDeals.h"

namespace cli {
namespace {

constexpr int kColumns = 8;

// The table as dealt: card k goes onto column k mod 8, so column c lists cards c, c + 8, ...
int RunDeal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  int seed = 0;
  if (args.size() != 1 || !ParseInt(args[0], seed)) {
    err << "freecell-cli deal: expected one deal number (a 32-bit integer)\n";
    return kBadArguments;
  }
  const auto deal = SolitaireEngine::FreeCellDeals::GetDeal(seed);
  for (int column = 0; column < kColumns; ++column) {
    std::string line;
    for (auto k = static_cast<std::size_t>(column); k < deal.size(); k += kColumns) {
      if (!line.empty()) line += ' ';
      line += deal[k].ShortName();
    }
    out << line << '\n';
  }
  return 0;
}

const CliCommandRegistrar registrar({"deal", "deal N", "print the eight tableau columns of deal N, bottom card first",
                                     RunDeal});

}  // namespace
}  // namespace cli
