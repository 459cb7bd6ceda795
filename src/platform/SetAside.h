#pragma once

#include <filesystem>
#include <initializer_list>

namespace platform {

// Files of the player's that could not be read are moved aside, never deleted, and never over an
// earlier copy.
class SetAside {
 public:
  // The first free name for a copy of path: PATH.corrupt, then PATH.corrupt-2, ...; a name is
  // taken when it, or it with any of the companions' suffixes, exists.
  static std::filesystem::path FreeName(const std::filesystem::path& path,
                                        std::initializer_list<const char*> companions = {""});
  // Moves from to to, failing rather than replacing what is at to. Throws std::runtime_error.
  static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace platform
