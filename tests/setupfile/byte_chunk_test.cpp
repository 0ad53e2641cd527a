#include "setupfile/byte_chunk.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace pelrax {
namespace {

// The bits a test over each byte on its own gives.
template <typename Holds>
std::uint32_t BitsOf(const std::array<char, 16>& bytes, Holds holds) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (holds(static_cast<unsigned char>(bytes[i]))) bits |= std::uint32_t{1} << i;
  }
  return bits;
}

template <typename Chunk>
class ByteChunkTest : public ::testing::Test {};

#if defined(PELRAX_SSE2_CHUNKS)
using ChunkKinds = ::testing::Types<WordPairChunk, Sse2Chunk>;
#else
using ChunkKinds = ::testing::Types<WordPairChunk>;
#endif
TYPED_TEST_SUITE(ByteChunkTest, ChunkKinds);

// Every test marks exactly the bytes it names, on chunks dense in the bytes
// next to its limits, where a carry or a sign would show.
TYPED_TEST(ByteChunkTest, MarksExactlyTheBytesOfEachKind) {
  const std::string edges =
      std::string("\x00\x01\x09\x0A\x0D\x1A\x1F\x20\x21\"\x23,:;\x7F\x80\xC3\xFF", 18);
  std::mt19937 random(16);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<std::size_t> edge(0, edges.size() - 1);
  std::bernoulli_distribution fromEdges(0.7);
  for (int round = 0; round < 20000; ++round) {
    std::array<char, 16> bytes{};
    for (char& c : bytes)
      c = fromEdges(random) ? edges[edge(random)] : static_cast<char>(anyByte(random));
    const TypeParam chunk(bytes.data());
    const std::string shown = ::testing::PrintToString(bytes);
    ASSERT_EQ(chunk.Equal(':'), BitsOf(bytes, [](unsigned b) { return b == ':'; })) << shown;
    ASSERT_EQ(chunk.Equal('\0'), BitsOf(bytes, [](unsigned b) { return b == 0; })) << shown;
    ASSERT_EQ(chunk.Equal('\xC3'), BitsOf(bytes, [](unsigned b) { return b == 0xC3; })) << shown;
    ASSERT_EQ(chunk.Controls(), BitsOf(bytes, [](unsigned b) { return b < 0x20; })) << shown;
    ASSERT_EQ(chunk.NonBlanks(), BitsOf(bytes, [](unsigned b) { return b > 0x20; })) << shown;
    ASSERT_EQ(chunk.High(), BitsOf(bytes, [](unsigned b) { return b > 0x7F; })) << shown;
  }
}

}  // namespace
}  // namespace pelrax
