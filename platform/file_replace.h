// Replacing a file's content so that a crash, a full disk or a failed write
// never leaves it half written.
#pragma once

#include <filesystem>
#include <string_view>

namespace pelrax::platform {

#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// Writes all of bytes to the open file or throws FileError.
void WriteAllToFile(NativeFile file, std::string_view bytes);

// How ReplaceFileContent writes the new content; tests put a writer in place
// that fails part-way, as a full disk does.
using ContentWriter = void (*)(NativeFile file, std::string_view bytes);

// Replaces the content of the existing file at path with bytes. The new
// content goes to a temporary file in the same folder, created for its owner
// only, flushed to disk and given the old file's permissions, which is then
// renamed over the file; so the folder holds at every instant either the
// complete old file or the complete new one. Throws FileError, leaving the
// old file as it was and no temporary file behind, when the file is missing,
// when it is marked read-only, or when any step fails.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write = WriteAllToFile);

}  // namespace pelrax::platform
