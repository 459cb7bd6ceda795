/*
 * Reads whole files from under an assets root, which SetRoot can replace for the process. The root
 * is looked up on each read, so a change applies from the next one.
 */
#include "storage/AssetFiles.h"

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Resources.h"

namespace storage {
namespace {
std::string& RootOverride() {
  static platform::ProcessValue<std::string> root;
  return root.Get();
}
}  // namespace

AssetNotFound::AssetNotFound(const std::string& resource)
    : std::runtime_error("Asset can't found"), resource_(resource) {}

std::optional<std::string> AssetFiles::Read(const std::string& relativePath) {
  std::ifstream in(Root() + "/" + relativePath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Only a read error counts as failure: an empty file gives an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string AssetFiles::Root() { return RootOverride().empty() ? platform::Resources::DefaultRoot().string() : RootOverride(); }

void AssetFiles::SetRoot(std::string root) { RootOverride() = std::move(root); }

}  // namespace storage
