#pragma once
// The painted pictures kept in the data folder between launches, so a later
// launch reads them instead of painting them again.
//
// A file holds one set of pictures (a screen's art) and the key of the code
// that painted it: the build's hash of every source that paints, the
// catalogues they read, the game version and the compiler
// (content/painted_art_key.cmake). A file of another key is never shown.
//
// Layout (little-endian): "FZPICS\r\n", format version, the key, the set's
// name, the picture count, each picture (name, width, height, channels,
// pixels per unit, pivot, then its pixels raw, rows from the top), and a
// CRC-32 of everything before it. Every size is checked against a cap before
// anything is allocated; any doubt reads as no cache.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/painted_pictures.h"

namespace content::picture_cache {

// The key this build paints with (generated at build time).
std::string_view BuildKey();
// "painted_<set>_<first 16 of the key>.cache": one clear prefix for the set,
// so files of other keys can be found and removed.
std::string FileName(std::string_view set, std::string_view key);
std::string FilePrefix(std::string_view set);

std::vector<uint8_t> Encode(const PaintedPictures& pictures, std::string_view set, std::string_view key);
// The pictures, or none with the reason in `why` when the bytes are not a
// whole, undamaged file of this set and key.
std::optional<PaintedPictures> Decode(const std::vector<uint8_t>& bytes, std::string_view set, std::string_view key,
                                      std::string* why = nullptr);

}  // namespace content::picture_cache
