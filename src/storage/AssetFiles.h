#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace storage {

// Raised when an image, sound or window resource is not in the package.
class AssetNotFound : public std::runtime_error {
 public:
  explicit AssetNotFound(const std::string& resource);
  const std::string& Resource() const { return resource_; }

 private:
  std::string resource_;
};

// Reads the data files of the game package (assets/). Paths are relative to the assets root.
class AssetFiles {
 public:
  // The whole file as bytes; nothing when it is missing or unreadable.
  static std::optional<std::string> Read(const std::string& relativePath);
  static std::string Root();
  // Tests point the loader at a folder of their own; an empty root goes back to the package.
  static void SetRoot(std::string root);
};

}  // namespace storage
