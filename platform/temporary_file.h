// The new content's file while a replace writes it: a new file beside the
// target under a name of its own (see temporary_names.h), removed again
// unless the replace keeps it.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/native_file.h"

namespace pelrax::platform {

// How the part between "<target>." and ".tmp" of a temporary file's name
// begins, which sets it apart from the name of a copy that a person made,
// such as "PELRAX_INTG.json.gammel.tmp" or "PELRAX_INTG.json.2024-12-13.tmp",
// which the clean-up of a later save must leave.
inline constexpr std::string_view kTemporaryMarkStart = "saving-";

// Whether mark is what this system's TemporaryFile puts between
// "<target>." and ".tmp" in its file's name.
bool IsTemporaryFileMark(std::string_view mark);

class TemporaryFile {
 public:
  // Creates the file beside target, for writing by its owner only; throws
  // FileError when it cannot.
  explicit TemporaryFile(const std::filesystem::path& target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  NativeFile Handle() const { return handle_; }
  const std::filesystem::path& Path() const { return path_; }

  // Whether Finish puts the file's bytes on the disk before it closes it.
  enum class Durability { kOnDisk, kCached };

  // Gives the file what the reader program needs to read it as it read
  // target (its permissions and marks, where target is still there), puts
  // its bytes on the disk where durability says so, and closes it. Throws
  // FileError.
  void Finish(const std::filesystem::path& target, Durability durability = Durability::kOnDisk);

  // The file now bears another name, or holds the only copy of the new
  // content: it is not removed.
  void Keep() { path_.clear(); }

 private:
  void Close() noexcept;

  std::filesystem::path path_;
  NativeFile handle_{};
  bool open_ = false;
};

}  // namespace pelrax::platform
