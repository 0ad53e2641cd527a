// The fast reader against the plain one, on random files made of the bytes
// that its shortcuts treat apart.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "fields/field_definitions.h"
#include "setupfile/line_reader.h"
#include "support/file_bytes.h"
#include "support/plain_setup_reader.h"
#include "support/setup_entries.h"

namespace pelrax {
namespace {

// The pieces random files are made of: line ends, end marks, the characters
// that splitting and cleaning act on, blanks, valid and broken UTF-8, note
// prefixes and lines of the writer's layout.
std::vector<std::string> Pieces() {
  std::vector<std::string> pieces = {"\n",
                                     "\r",
                                     "\r\n",
                                     "\r\r\n",
                                     "\x1A",
                                     ":",
                                     "\"",
                                     ",",
                                     " ",
                                     "\t",
                                     "\x01",
                                     std::string(1, '\0'),
                                     "a",
                                     "#",
                                     "-",
                                     ";",
                                     "notat",
                                     "\"notat_2\"",
                                     "\"notat\"",
                                     "\xC3\xA6",
                                     "\xE2\x82\xAC",
                                     "\xF0\x9F\x98\x80",
                                     "\xC3",
                                     "\xE2\x82",
                                     "\x80",
                                     "\xFF",
                                     "\"\":,,::\"\"",
                                     "        "};
  for (const auto& field : FieldDefinitions()) {
    pieces.push_back(testing::EntryLine(field.key, "\"v\xC3\xA6rdi\"") + "\r\n");
  }
  return pieces;
}

// A line of a length around the width of a line, so that line ends and
// carriage returns fall just before, on and after the bytes taken.
std::string RunAroundTheLineWidth(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> length(LineReader::kLineWidth - 12,
                                                    LineReader::kLineWidth + 6);
  std::string run(length(random), 'x');
  run[run.size() / 2] = ':';
  return run;
}

std::string RandomFile(std::mt19937& random, const std::vector<std::string>& pieces) {
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size());
  std::uniform_int_distribution<int> count(0, 120);
  std::string bytes;
  for (int i = count(random); i > 0; --i) {
    const std::size_t which = piece(random);
    bytes += which == pieces.size() ? RunAroundTheLineWidth(random) : pieces[which];
  }
  return bytes;
}

// The bytes with every byte outside printable ASCII as \xNN, to show a case.
std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= ' ' && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  return shown;
}

TEST(PlainReaderComparisonTest, FastReaderTakesTheEntriesOfThePlainReader) {
  constexpr unsigned kSeed = 20261214;
  std::mt19937 random(kSeed);
  const auto pieces = Pieces();
  for (int round = 0; round < 3000; ++round) {
    const std::string bytes = RandomFile(random, pieces);
    const testing::SetupEntries expected = testing::PlainSetupEntries(bytes);
    for (const std::size_t blockSize :
         {LineReader::kDefaultBlockSize, std::size_t{7}, std::size_t{253}}) {
      const testing::SetupEntries entries = testing::EntriesOf(bytes, blockSize);
      if (entries == expected) continue;
      std::string shown;
      for (std::size_t i = 0; i < std::max(entries.size(), expected.size()); ++i) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on the
        // chain of + for mingw.
        const auto side = [i](const testing::SetupEntries& all) {
          if (i >= all.size()) return std::string("none");
          std::string text = "[";
          text += Escaped(all[i].first);
          text += "] [";
          text += Escaped(all[i].second);
          text += ']';
          return text;
        };
        if (side(entries) == side(expected)) continue;
        shown =
            "entry " + std::to_string(i) + ": fast " + side(entries) + ", plain " + side(expected);
        break;
      }
      FAIL() << "seed " << kSeed << ", round " << round << ", blocks of " << blockSize << ", "
             << shown << "\nfile: " << Escaped(bytes);
    }
  }
}

}  // namespace
}  // namespace pelrax
