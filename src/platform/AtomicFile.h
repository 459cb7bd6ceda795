#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file so that a reader (or the next start after a crash) sees either the old content
// or the new, never a mix: the new content goes to a temporary file in the same folder, is synced
// to disk, and is renamed over the target. Without Commit nothing changes and the temporary goes.
// Errors throw std::runtime_error naming the file.
class AtomicFile {
 public:
  // Unsynced skips the syncs, for files that can be made again: a reader still sees the old
  // content or the new, but a crash soon after may leave the old one (or an empty file).
  enum class Durability { Synced, Unsynced };

  explicit AtomicFile(std::filesystem::path target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view data);
  void Commit(Durability durability = Durability::Synced);

  const std::filesystem::path& TemporaryPath() const { return temporary_; }

  // The whole replace in one call.
  static void Replace(const std::filesystem::path& target, std::string_view contents,
                      Durability durability = Durability::Synced);

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace platform
