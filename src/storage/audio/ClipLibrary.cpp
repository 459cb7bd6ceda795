/*
 * Looks up clips by name in one library shared by the whole process, either lending a pointer to
 * the stored clip or moving it out.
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

std::optional<PcmClip> ClipLibrary::Take(const std::string& name) {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return std::nullopt;
  PcmClip clip = std::move(it->second);
  // Ends any pointer Find gave for this clip.
  clips_.erase(it);
  return clip;
}

}  // namespace storage
