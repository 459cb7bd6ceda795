#pragma once

#include <filesystem>
#include <string>

namespace control {

// The daily-challenge progress file: one JSON object whose members are daily deal numbers in
// decimal and whose values are the saved move lists of those deals. A missing file reads as an
// empty object.
class DailyChallengeFile {
 public:
  explicit DailyChallengeFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The saved move list of the deal, or the empty text.
  std::string Entry(int seed) const;
  // Removes the deal's member and writes the file back; a failed write is logged.
  void Remove(int seed) const;

 private:
  std::filesystem::path path_;
};

}  // namespace control
