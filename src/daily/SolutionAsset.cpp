#include "daily/SolutionAsset.h"

#include "platform/Random.h"
#include "storage/GameSettings.h"

namespace daily {
namespace {
std::string WithoutLastCharacter(const std::string& line) {
  // An empty line has nothing to drop; it is a fault of the resource and stays empty.
  return line.empty() ? line : line.substr(0, line.size() - 1);
}
}  // namespace

SolutionAsset::SolutionAsset(bool isOneCardSet) {
  const auto& settings = storage::GameSettings::instance();
  Split(isOneCardSet ? settings.textAssetOneCard.text : settings.textAssetThreeCards.text);
}

SolutionAsset SolutionAsset::FromText(const std::string& text) {
  SolutionAsset asset;
  asset.Split(text);
  return asset;
}

void SolutionAsset::Split(const std::string& text) {
  lines.clear();
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

int SolutionAsset::Count() const { return (static_cast<int>(lines.size()) - 1) / 2; }

std::array<std::string, 2> SolutionAsset::Get() const { return Get(platform::Random::Shared()); }

std::array<std::string, 2> SolutionAsset::Get(platform::Random& random) const {
  const std::size_t k = static_cast<std::size_t>(random.Range(0, Count()));
  // A resource without a full pair gives empty texts rather than reading past its lines.
  auto line = [&](std::size_t i) { return i < lines.size() ? WithoutLastCharacter(lines[i]) : std::string(); };
  return {line(2 * k), line(2 * k + 1)};
}

}  // namespace daily
