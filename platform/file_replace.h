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

// Whether name is that of a temporary file that replacing the file named
// targetName makes ("<targetName>.XXXXXX.tmp", six letters or digits; on
// Windows "<targetName>.<process>-<ticks>-<attempt>.tmp", in digits). Such a
// file is left behind only when the program is killed while it replaces.
bool IsTemporaryNameOf(std::string_view targetName, std::string_view name);

// Replaces the content of the existing file at path with bytes. The new
// content goes to a temporary file in the same folder, created for its owner
// only, flushed to disk and given the old file's permissions, which is then
// renamed over the file; so the folder holds at every instant either the
// complete old file or the complete new one. Throws FileError, leaving the
// old file as it was and no temporary file behind, when the file is missing,
// when it is marked read-only, or when any step fails. Before it writes, it
// removes the temporary files that an earlier, killed replace of the same
// file left beside it, and no other file.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        ContentWriter write = WriteAllToFile);

}  // namespace pelrax::platform
