/*
 * Checks PNG encoding, decoding and file writing, with emphasis on how bad input is refused.
 * Pictures made by a pixel formula go through the encoder and back, while HandMadePng assembles
 * files chunk by chunk for headers and colour types the encoder does not produce. Failures show up
 * as an empty image, an empty byte list or false, and several tests also use LogCapture to see
 * that a warning was logged. File tests work in the temporary folder and remove the pictures they
 * wrote.
 */
#include "platform/render/png_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/log/log.h"

namespace platform {
namespace {

// Gives each channel its own formula, so swapped channels, rows or columns show up as wrong
// values. Colour sums wrap at 256: x = 7, y = 0 gives 259, stored as 3. Alpha falls by 3 per
// column and stays above zero at the widths used here (66 at column 63).
Image Pattern(int width, int height, int channels) {
  Image image = Image::Blank(width, height, channels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 37 + y);
      p[1] = static_cast<uint8_t>(y * 53);
      p[2] = static_cast<uint8_t>((x ^ y) * 11);
      if (channels == 4) p[3] = static_cast<uint8_t>(255 - x * 3);
    }
  return image;
}

// PNG integers are big-endian, so the top byte goes first: 0x01020304 is appended as 1, 2, 3, 4.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Writes one chunk as length, type, data and checksum. The length counts the data alone, but the
// checksum covers the type as well, which is why both are joined in one buffer first.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A PNG built by hand, so tests can forge headers and use colour types the
// encoder never writes. `rows` are raw scanlines without filter bytes.
std::vector<uint8_t> HandMadePng(uint32_t width, uint32_t height, uint8_t colorType, uint8_t bitDepth,
                                 const std::vector<std::vector<uint8_t>>& rows,
                                 const std::vector<uint8_t>& palette = {}, const std::vector<uint8_t>& alpha = {}) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, width);
  Put32(ihdr, height);
  // After the two sizes come bit depth and colour type, then zeros for the compression method,
  // filter method and no interlacing: 13 bytes in all.
  ihdr.insert(ihdr.end(), {bitDepth, colorType, 0, 0, 0});
  PutChunk(png, "IHDR", ihdr);
  if (!palette.empty()) PutChunk(png, "PLTE", palette);
  if (!alpha.empty()) PutChunk(png, "tRNS", alpha);
  std::vector<uint8_t> raw;
  for (const auto& row : rows) {
    // Each scanline starts with its filter type; 0 means the bytes are stored unfiltered.
    raw.push_back(0);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  // compressBound gives the worst-case size to allocate. compress then overwrites size with the
  // length it really used, and the buffer is cut to that before it becomes a chunk.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

// Collects log lines for as long as it lives. The sink is global and holds a pointer to this
// object, so the destructor must detach it before warnings_ is destroyed, and two captures should
// not overlap.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
      // Anything other than Info is kept, so errors count as warnings here too.
      if (level != LogLevel::Info) warnings_.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::vector<std::string> warnings_;
};

struct RoundTripCase {
  int width, height, channels;
  PngAlpha alpha = PngAlpha::Keep;
};

class PngRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, DecodesToTheEncodedPixels) {
  const auto [width, height, channels, alpha] = GetParam();
  const Image original = Pattern(width, height, channels);
  const std::vector<uint8_t> bytes = EncodePng(original, alpha);
  ASSERT_FALSE(bytes.empty());
  const bool alphaWritten = channels == 4 && alpha == PngAlpha::Keep;
  ASSERT_GT(bytes.size(), 25u);
  // Byte 25 follows the 8-byte signature, 4 of length, 4 of type, 8 of width and height and 1 of
  // bit depth. Type 6 is RGBA and 2 is RGB.
  EXPECT_EQ(bytes[25], alphaWritten ? 6 : 2) << "the header's colour type";
  const Image decoded = DecodePng(bytes);
  ASSERT_EQ(decoded.width, width);
  ASSERT_EQ(decoded.height, height);
  ASSERT_EQ(decoded.channels, 4);  // decoding always gives RGBA
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* a = original.Pixel(x, y);
      const uint8_t* b = decoded.Pixel(x, y);
      ASSERT_EQ(a[0], b[0]) << x << "," << y;
      ASSERT_EQ(a[1], b[1]);
      ASSERT_EQ(a[2], b[2]);
      // When no alpha was written, decoding must fill in 255 so the picture is opaque.
      ASSERT_EQ(alphaWritten ? a[3] : 255, b[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(RoundTripCase{1, 1, 4}, RoundTripCase{7, 3, 3}, RoundTripCase{64, 64, 4},
                                           RoundTripCase{33, 65, 3}, RoundTripCase{33, 65, 4, PngAlpha::Drop},
                                           RoundTripCase{5, 2, 3, PngAlpha::Drop}));

TEST(PngCodec, FileRoundTripReplacesAnExistingFile) {
  const std::string path = ::testing::TempDir() + "/png_codec_round_trip.png";
  ASSERT_TRUE(WritePngFile(path, Pattern(5, 5, 4)));
  // The second picture differs in size and channel count, so reading back 9 x 4 proves the first
  // file was replaced.
  ASSERT_TRUE(WritePngFile(path, Pattern(9, 4, 3)));
  const Image read = ReadPngFile(path);
  EXPECT_EQ(read.width, 9);
  EXPECT_EQ(read.height, 4);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove(path);
}

// A screenshot lands in the data folder: a link planted under its temporary
// name is replaced, never written through to the file it names.
TEST(PngCodec, ALinkUnderTheTemporaryNameIsNotWrittenThrough) {
  const std::string path = ::testing::TempDir() + "/png_codec_planted.png";
  const std::string outside = ::testing::TempDir() + "/png_codec_outside.txt";
  { std::ofstream(outside) << "outside"; }
  // create_symlink throws if the name is taken, so a leftover from an earlier run has to go first.
  std::filesystem::remove(path + ".tmp");
  std::filesystem::create_symlink(outside, path + ".tmp");
  ASSERT_TRUE(WritePngFile(path, Pattern(5, 5, 4)));
  EXPECT_EQ(ReadPngFile(path).width, 5);
  // Seven bytes is the length of the text written above, so the linked file was left as it was.
  EXPECT_EQ(std::filesystem::file_size(outside), 7u);
  // symlink_status looks at the link itself; a plain exists would follow it to the outside file,
  // which is still there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
  std::filesystem::remove(path);
  std::filesystem::remove(outside);
}

TEST(PngCodec, WritingIntoAMissingFolderFailsCleanly) {
  LogCapture log;
  const std::string path = ::testing::TempDir() + "/no_such_folder_here/picture.png";
  EXPECT_FALSE(WritePngFile(path, Pattern(4, 4, 4)));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(log.Warnings().empty());
}

TEST(PngCodec, EncodingAnInvalidImageGivesNothing) {
  LogCapture log;
  Image broken = Image::Blank(4, 4, 4);
  // A 4 x 4 picture with 4 channels needs 64 bytes; with 10 the size no longer agrees with the
  // header fields, and the encoder must refuse it.
  broken.pixels.resize(10);
  EXPECT_TRUE(EncodePng(broken).empty());
  EXPECT_TRUE(EncodePng(Image{}).empty());
}

TEST(PngCodec, MissingFileIsAnEmptyImage) {
  LogCapture log;
  EXPECT_TRUE(ReadPngFile(::testing::TempDir() + "/does_not_exist.png").Empty());
  EXPECT_FALSE(log.Warnings().empty());
}

// Each row holds the raw samples of its colour type: one byte per grey pixel, two for grey with
// alpha, and a palette index for the third picture. The decoder has to widen all three to four
// channels.
TEST(PngCodec, ConvertsGreyPaletteAndTransparentPicturesToRgba) {
  // Grey 2x1: black, white.
  Image grey = DecodePng(HandMadePng(2, 1, 0, 8, {{0, 255}}));
  ASSERT_EQ(grey.width, 2);
  EXPECT_EQ(grey.GetPixel(0, 0), Color::Black());
  EXPECT_EQ(grey.GetPixel(1, 0), Color::White());

  // Grey with alpha.
  Image greyAlpha = DecodePng(HandMadePng(1, 1, 4, 8, {{255, 0}}));
  ASSERT_EQ(greyAlpha.width, 1);
  EXPECT_EQ(greyAlpha.Pixel(0, 0)[3], 0);

  // Palette of red and blue, the blue entry half transparent, 1x2 pixels.
  Image palette = DecodePng(HandMadePng(1, 2, 3, 8, {{0}, {1}}, {255, 0, 0, 0, 0, 255}, {255, 128}));
  ASSERT_EQ(palette.height, 2);
  const uint8_t* red = palette.Pixel(0, 0);
  const uint8_t* blue = palette.Pixel(0, 1);
  EXPECT_EQ(red[0], 255);
  EXPECT_EQ(red[3], 255);
  EXPECT_EQ(blue[2], 255);
  // The second alpha entry belongs to palette index 1, so 128 must reach the blue pixel unchanged.
  EXPECT_EQ(blue[3], 128);
}

TEST(PngCodec, RejectsDataThatIsNotAPicture) {
  LogCapture log;
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'},
      {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},  // signature and nothing else
  };
  for (const auto& bytes : cases) EXPECT_TRUE(DecodePng(bytes).Empty()) << bytes.size() << " bytes";
  // Exactly one warning per input, and empty input is no exception.
  EXPECT_EQ(log.Warnings().size(), cases.size());
}

TEST(PngCodec, RejectsTruncatedFilesAtEveryLength) {
  LogCapture log;
  const std::vector<uint8_t> whole = EncodePng(Pattern(40, 30, 4));
  ASSERT_GT(whole.size(), 100u);
  // Every cut short of the end: inside the signature, the header, the data and the trailer.
  for (size_t length = 0; length + 1 < whole.size(); length += (length < 64 ? 1 : 7)) {
    // The first 64 bytes are cut one by one, which covers the 33 bytes of signature and header;
    // beyond that every seventh length keeps the test quick.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_TRUE(DecodePng(cut).Empty()) << "cut at " << length << " of " << whole.size();
  }
}

TEST(PngCodec, RejectsDamagedPixelData) {
  LogCapture log;
  std::vector<uint8_t> bytes = EncodePng(Pattern(32, 32, 4));
  // Scribble over the middle of the compressed data; the chunk checksum no longer matches.
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0x5A;
  EXPECT_TRUE(DecodePng(bytes).Empty());
  EXPECT_FALSE(log.Warnings().empty());
}

TEST(PngCodec, RejectsHeadersOverTheSizeLimitBeforeAllocating) {
  LogCapture log;
  struct Case {
    uint32_t width, height;
    PngLimits limits;
  };
  const Case cases[] = {
      {100000, 100000, {}},     // far over the side limit
      {8193, 1, {}},            // one over the side limit
      {5000, 5000, {}},         // sides allowed, 25 M pixels over the 16 M cap
      {64, 64, {16, 1 << 20}},  // a caller's tighter limit
      {0x7FFFFFFF, 0x7FFFFFFF, {}},
  };
  // The last case also guards against overflow: multiplied in 32 bits, 0x7FFFFFFF squared wraps to
  // 1 and would slip under a cap on the pixel count.
  for (const Case& c : cases) {
    // A real header with a valid checksum and one tiny row of data: a
    // decoder that trusted the header would try to allocate the whole picture.
    const std::vector<uint8_t> bytes = HandMadePng(c.width, c.height, 6, 8, {{1, 2, 3, 4}});
    EXPECT_TRUE(DecodePng(bytes, c.limits).Empty()) << c.width << "x" << c.height;
  }
  EXPECT_GE(log.Warnings().size(), std::size(cases));
}

TEST(PngCodec, AcceptsPicturesAtTheLimit) {
  const Image image = Pattern(64, 16, 4);
  // Both limits are inclusive: the longer side is exactly 64 and the pixel count exactly 1024.
  const PngLimits exact{64, 64 * 16};
  EXPECT_FALSE(DecodePng(EncodePng(image), exact).Empty());
}

}  // namespace
}  // namespace platform
