#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace daily {

// The day-challenge data of a text resource: pairs of lines (a deck description, then a
// solution), each line ended by CR LF.
class SolutionAsset {
 public:
  // Takes the one-card or the three-card resource of the settings.
  explicit SolutionAsset(bool isOneCardSet);
  static SolutionAsset FromText(const std::string& text);

  // Number of line pairs.
  int Count() const;
  // A pair drawn at random, each line without the CR the split left on it.
  std::array<std::string, 2> Get() const;
  std::array<std::string, 2> Get(platform::Random& random) const;

  const std::vector<std::string>& Lines() const { return lines; }

 private:
  SolutionAsset() = default;
  void Split(const std::string& text);

  std::vector<std::string> lines;
};

}  // namespace daily
