/*
 * Builds the preference keys that depend on a value by joining their parts as text, so a reader
 * must pass the same arguments as the writer.
 */
#include "storage/PrefKeys.h"

#include <algorithm>
#include <cctype>

namespace storage::PrefKeys {
namespace {
std::string PaddedPart(int value) {
  std::string text = std::to_string(value);
  return value <= 8 ? "0" + text : text;
}
}  // namespace

std::string ExperimentLastValue(const std::string& experimentKey) {
  std::string upper = experimentKey;
  // Keys that differ only in letter case share one entry; toupper is undefined for negative
  // values, hence the unsigned char.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "experiment-" + upper + "-lastValue";
}

std::string ShortestKnown(int deal, int freeCells) {
  return "ShortestKnown." + std::to_string(deal) + "." + std::to_string(freeCells);
}

std::string DateKey(int day, int month, int year) { return PaddedPart(day) + PaddedPart(month) + std::to_string(year); }

}  // namespace storage::PrefKeys
