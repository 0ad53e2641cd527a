// A short mark of a file's bytes, taken while they are read or written, to
// tell whether the file still holds what this program last saw in it.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelrax {

class FileFingerprint {
 public:
  void Add(std::string_view bytes) {
    // 64-bit FNV-1a: one pass, no table, and a change of any byte shows.
    for (const char c : bytes) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 1099511628211u;
    }
    size_ += bytes.size();
  }
  void Clear() { *this = FileFingerprint(); }

  friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;

 private:
  std::uint64_t hash_ = 14695981039346656037u;
  std::uint64_t size_ = 0;
};

inline FileFingerprint FingerprintOf(std::string_view bytes) {
  FileFingerprint fingerprint;
  fingerprint.Add(bytes);
  return fingerprint;
}

}  // namespace pelrax
