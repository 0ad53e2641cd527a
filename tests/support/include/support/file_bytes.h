// Files as bytes: reading, writing, listing a folder, and the golden setup
// files of tests/data with the variants derived from them.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelrax::testing {

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// The names in a folder, to see that a failed save left nothing behind.
std::set<std::string> FolderListing(const std::filesystem::path& folder);

// Lines joined with CR LF after each, as the setup file holds them.
std::string CrLfLines(const std::vector<std::string>& lines);

// The path of a file in tests/data.
std::filesystem::path DataFile(std::string_view name);
// The bytes of a golden file in tests/data.
std::string GoldenFile(std::string_view name);

// A key and its value as the writer lays out the line: the quoted key padded
// to 30 characters, ": ", the value, a comma. The value as it stands: quoted
// or bare as the caller gives it.
std::string EntryLine(std::string_view key, std::string_view value);

// The bytes with the line of each key (as EntryLine lays it out, any value)
// replaced by the key's new line; fails the test where a key has no line.
std::string WithEntries(std::string bytes,
                        const std::vector<std::pair<std::string, std::string>>& newLines);

// text with every mark in it replaced by by, in one pass: a mark that by
// holds stays as it is.
std::string Replaced(std::string_view text, std::string_view mark, const std::string& by);

}  // namespace pelrax::testing
