#include <cstddef>
#include <cstdint>

#include <zlib.h>

#include "fuzz/fuzz_entry.h"

namespace {

uint32_t Get32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Rewrites the checksum of every whole chunk. Without this nearly every
// mutation dies at libpng's checksum test and the decoder behind it is never
// reached.
void FixChecksums(uint8_t* data, size_t size) {
  size_t at = 8;
  while (size - at >= 12) {
    const uint32_t length = Get32(data + at);
    if (length > size - at - 12) return;
    const uint8_t* typeAndData = data + at + 4;
    Put32(data + at + 8 + length, static_cast<uint32_t>(crc32(0, typeAndData, 4 + length)));
    at += 12 + static_cast<size_t>(length);
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  // One mutation in eight keeps its damaged checksums: that path is the decoder's too.
  if (size > 8 && seed % 8 != 0) FixChecksums(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::RunOne(fuzz::CheckPngPicture, data, size);
}
