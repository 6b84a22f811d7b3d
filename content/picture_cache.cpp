/*
 * Turns a set of painted pictures into one block of bytes and back. The layout is magic, format
 * number, key, set name, picture count, the pictures one after another, and a CRC-32 of all that
 * precedes it. Encode and Decode must agree on this field by field, through Writer and Reader.
 * Decode gives all the pictures or none, and expects the same key and set that Encode was given.
 */
#include "content/picture_cache.h"

#include <cstring>
#include <limits>

#include <zlib.h>

#include "content/painted_art_key.h"

namespace content::picture_cache {
namespace {

constexpr char kMagic[8] = {'F', 'Z', 'P', 'I', 'C', 'S', '\r', '\n'};
// Raise it whenever the layout changes, or files of the old layout under the same key would be
// read by the new rules.
constexpr uint32_t kFormat = 1;
// Caps well above the game's own art (a few hundred pictures of at most
// 1024 pixels a side), so a damaged size is refused before it is allocated.
constexpr uint32_t kMaxPictures = 4096;
constexpr uint32_t kMaxText = 256;
// With four channels this bounds a single picture at 4096 * 4096 * 4 = 67,108,864 bytes.
constexpr int32_t kMaxSide = 4096;

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  // Low byte first whatever the machine: 0x01020304 is stored as 04 03 02 01.
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void Text(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  void Raw(const std::vector<uint8_t>& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

 private:
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // at_ moves only after a length check, so it never passes size_ and this subtraction cannot
  // wrap.
  size_t Left() const { return size_ - at_; }
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[at_ + i]) << (8 * i);
    at_ += 4;
    return true;
  }
  bool F32(float& v) {
    uint32_t bits;
    if (!U32(bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
  }
  bool Text(std::string& s) {
    uint32_t n;
    // By the time the limit is tested the length itself has been consumed, so after a failure the
    // reader must be given up, as Decode does.
    if (!U32(n) || n > kMaxText || Left() < n) return false;
    s.assign(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return true;
  }
  bool Raw(size_t n, std::vector<uint8_t>& bytes) {
    if (Left() < n) return false;
    bytes.assign(data_ + at_, data_ + at_ + n);
    at_ += n;
    return true;
  }
  bool Skip(const char* expected, size_t n) {
    if (Left() < n || std::memcmp(data_ + at_, expected, n) != 0) return false;
    at_ += n;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

uint32_t Crc(const uint8_t* data, size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; feed it in pieces that fit.
  while (size > 0) {
    const size_t piece = std::min<size_t>(size, std::numeric_limits<uInt>::max());
    crc = crc32(crc, data, static_cast<uInt>(piece));
    data += piece;
    size -= piece;
  }
  return static_cast<uint32_t>(crc);
}

std::optional<PaintedPictures> Fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::string_view BuildKey() { return kPaintedArtKey; }

std::string FilePrefix(std::string_view set) { return "painted_" + std::string(set) + "_"; }

// Only the first 16 characters of the key go into the name; the file holds the whole key and
// Decode compares it, so two keys with the same start are still told apart.
std::string FileName(std::string_view set, std::string_view key) {
  return FilePrefix(set) + std::string(key.substr(0, 16)) + ".cache";
}

std::vector<uint8_t> Encode(const PaintedPictures& pictures, std::string_view set, std::string_view key) {
  // The sums are generous: the fixed fields take 28 bytes of the 64 and those of a picture 28 of
  // the 32, so the buffer is not reallocated as it fills.
  size_t total = 64 + key.size() + set.size();
  for (const auto& [name, picture] : pictures) total += 32 + name.size() + picture.image.pixels.size();
  std::vector<uint8_t> out;
  out.reserve(total);
  for (char c : kMagic) out.push_back(static_cast<uint8_t>(c));
  Writer w(out);
  w.U32(kFormat);
  w.Text(key);
  w.Text(set);
  w.U32(static_cast<uint32_t>(pictures.size()));
  for (const auto& [name, picture] : pictures) {
    w.Text(name);
    w.U32(static_cast<uint32_t>(picture.image.width));
    w.U32(static_cast<uint32_t>(picture.image.height));
    w.U32(static_cast<uint32_t>(picture.image.channels));
    w.F32(picture.ppu);
    w.F32(picture.pivot.x);
    w.F32(picture.pivot.y);
    // The pixels carry no length of their own: Decode works it out as width * height * channels,
    // so the vector must hold exactly that many bytes.
    w.Raw(picture.image.pixels);
  }
  w.U32(Crc(out.data(), out.size()));
  return out;
}

std::optional<PaintedPictures> Decode(const std::vector<uint8_t>& bytes, std::string_view set, std::string_view key,
                                      std::string* why) {
  // Magic and checksum need 12 bytes; without this test the subtraction below could wrap.
  if (bytes.size() < sizeof kMagic + 4) return Fail(why, "too short");
  const size_t body = bytes.size() - 4;
  Reader tail(bytes.data() + body, 4);
  uint32_t storedCrc = 0;
  tail.U32(storedCrc);
  Reader r(bytes.data(), body);
  if (!r.Skip(kMagic, sizeof kMagic)) return Fail(why, "not a picture cache");
  uint32_t format = 0;
  std::string fileKey, fileSet;
  if (!r.U32(format) || format != kFormat) return Fail(why, "another format");
  if (!r.Text(fileKey) || fileKey != key) return Fail(why, "painted by another build");
  if (!r.Text(fileSet) || fileSet != set) return Fail(why, "another set of pictures");
  // The checksum before the pictures are read, so a damaged file costs no allocations.
  if (Crc(bytes.data(), body) != storedCrc) return Fail(why, "damaged (checksum)");
  uint32_t count = 0;
  if (!r.U32(count) || count > kMaxPictures) return Fail(why, "too many pictures");
  PaintedPictures out;
  for (uint32_t i = 0; i < count; ++i) {
    std::string name;
    uint32_t width = 0, height = 0, channels = 0;
    PaintedPicture picture;
    if (!r.Text(name) || !r.U32(width) || !r.U32(height) || !r.U32(channels) || !r.F32(picture.ppu) ||
        !r.F32(picture.pivot.x) || !r.F32(picture.pivot.y))
      return Fail(why, "cut short");
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || (channels != 3 && channels != 4))
      return Fail(why, "a picture of impossible size");
    picture.image.width = static_cast<int>(width);
    picture.image.height = static_cast<int>(height);
    picture.image.channels = static_cast<int>(channels);
    // Raw compares the size with the bytes left before it allocates, so a size larger than the
    // file costs no memory.
    if (!r.Raw(static_cast<size_t>(width) * height * channels, picture.image.pixels)) return Fail(why, "cut short");
    // Encode writes from a map, where names are unique, so a repeated name means the contents are
    // not its work.
    if (!out.emplace(std::move(name), std::move(picture)).second) return Fail(why, "a name given twice");
  }
  if (r.Left() != 0) return Fail(why, "bytes after the pictures");
  return out;
}

}  // namespace content::picture_cache
