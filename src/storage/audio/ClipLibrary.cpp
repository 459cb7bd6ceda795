/*
 * Finds clips in one shared library made on first use; Clear invalidates the pointers Find
 * returned.
 */
#include "storage/audio/ClipLibrary.h"

namespace storage {

ClipLibrary& ClipLibrary::Shared() {
  static ClipLibrary library;
  return library;
}

const PcmClip* ClipLibrary::Find(const std::string& name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace storage
