// Replacing a file's content so that a crash, a full disk, a failed write or
// another program holding the file never leaves it half written or gone.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/native_file.h"

namespace pelrax::platform {

// Writes all of bytes to the open file or throws FileError.
void WriteAllToFile(NativeFile file, std::string_view bytes);

// How ReplaceFileContent writes the new content; tests put a writer in place
// that fails part-way, as a full disk does.
using ContentWriter = void (*)(NativeFile file, std::string_view bytes);

// The step that puts replacement in place of target and keeps the old file
// as backup, replacing an older backup. Returns 0, or the system's error
// number with whatever the failing call left on disk. Tests put a step in
// place that fails, or stops halfway.
using SwapStep = int (*)(const std::filesystem::path& target,
                         const std::filesystem::path& replacement,
                         const std::filesystem::path& backup);

// The old file is copied to the backup, then the replacement is renamed
// over the old file in one step, which no kill can split: the file is never
// missing, not even for an instant.
int SystemSwap(const std::filesystem::path& target, const std::filesystem::path& replacement,
               const std::filesystem::path& backup);

// The previous content's place after a replace: "<target>.bak".
std::filesystem::path BackupPathOf(const std::filesystem::path& target);

// Replaces the content of the existing file at path with bytes. The new
// content goes to a temporary file in the same folder, created for its owner
// only, put on the disk and given what the reader needs of the old file;
// the old file is kept as the backup, and the new one takes its place. So
// the folder holds at every instant the complete old file or the complete
// new one.
//
// Throws FileError, leaving the old file as it was and no temporary file
// behind, when the file is missing, when it is marked read-only, or when any
// step fails. Where the system reports the file as held by another program
// for a moment (Windows), the swap is tried again for about two seconds
// first. Before it writes, it removes the temporary files that an earlier,
// killed replace of the same file left beside it, and no other file.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write = WriteAllToFile, SwapStep swap = SystemSwap);

}  // namespace pelrax::platform
