#include "platform/render/png_codec.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <png.h>

#include "platform/files/folder_file.h"
#include "platform/log/log.h"

namespace platform {
namespace {

// libpng reports errors by longjmp. Everything with a destructor lives in
// this struct, owned by a frame *outside* the setjmp scope, so the jump never
// skips a destructor; the guarded functions below hold only plain locals.
struct PngJob {
  std::span<const uint8_t> input;
  size_t offset = 0;
  PngLimits limits;
  Image image;
  std::vector<png_bytep> rows;
  std::vector<uint8_t>* output = nullptr;
  char error[256] = {};
};

void OnError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  if (job) std::snprintf(job->error, sizeof job->error, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {
  // Benign oddities (unknown chunks, sRGB profile quirks) are not worth a log line.
}

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (length > job->input.size() - job->offset) {
    png_error(png, "file is truncated");
    return;
  }
  std::memcpy(out, job->input.data() + job->offset, length);
  job->offset += length;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  job->output->insert(job->output->end(), data, data + length);
}

void Flush(png_structp) {}

// libpng takes memory for a whole chunk as its header declares it before
// reading the data (the chunk-size limit does not hold it back), so a forged
// length in a file of a few bytes would take up to 2 GiB. The whole file is at
// hand: a chunk that runs past its end is refused before libpng sees it.
bool ChunksFit(std::span<const uint8_t> bytes) {
  size_t at = 8;  // after the signature
  while (bytes.size() - at >= 8) {
    const uint32_t length = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                            (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
    const size_t left = bytes.size() - at - 8;             // after the length and the type
    if (length > left || left - length < 4) return false;  // the data and its checksum
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + static_cast<size_t>(length);
  }
  return true;  // too short for another chunk header: libpng reports that itself
}

bool DecodeGuarded(png_structp png, png_infop info, PngJob* job) {
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_read_fn(png, job, ReadBytes);
  // Second line of defence: libpng itself refuses larger headers too.
  png_set_user_limits(png, static_cast<png_uint_32>(job->limits.maxSide),
                      static_cast<png_uint_32>(job->limits.maxSide));
  png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > static_cast<png_uint_32>(job->limits.maxSide) ||
      height > static_cast<png_uint_32>(job->limits.maxSide) ||
      static_cast<int64_t>(width) * height > job->limits.maxPixels) {
    std::snprintf(job->error, sizeof job->error, "picture size %ux%u is over the limit", static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    return false;
  }

  const int colorType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
    std::snprintf(job->error, sizeof job->error, "unexpected row layout");
    return false;
  }

  job->image.width = static_cast<int>(width);
  job->image.height = static_cast<int>(height);
  job->image.channels = 4;
  job->image.pixels.resize(static_cast<size_t>(width) * height * 4);
  job->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = job->image.pixels.data() + static_cast<size_t>(y) * width * 4;
  png_read_image(png, job->rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool EncodeGuarded(png_structp png, png_infop info, PngJob* job, const Image* image, PngAlpha alpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, job, WriteBytes, Flush);
  const bool writeAlpha = image->channels == 4 && alpha == PngAlpha::Keep;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image->width), static_cast<png_uint_32>(image->height), 8,
               writeAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Captures are written on the main thread mid-game: favour speed over size.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  // Each row's fourth bytes are skipped as libpng reads it (after png_write_info).
  if (image->channels == 4 && !writeAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, job->rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

Image DecodePng(std::span<const uint8_t> bytes, const PngLimits& limits) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    Log::Warn("png: not a PNG picture (", bytes.size(), " bytes)");
    return {};
  }
  if (!ChunksFit(bytes)) {
    Log::Warn("png: cannot decode picture: file is truncated");
    return {};
  }
  PngJob job;
  job.input = bytes;
  job.limits = limits;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (!png) {
    Log::Error("png: cannot create decoder");
    return {};
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    Log::Error("png: cannot create decoder");
    return {};
  }
  const bool ok = DecodeGuarded(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    Log::Warn("png: cannot decode picture: ", job.error[0] ? job.error : "malformed data");
    return {};
  }
  return std::move(job.image);
}

Image ReadPngFile(const std::string& path, const PngLimits& limits) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warn("png: cannot open ", path);
    return {};
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Image image = DecodePng(bytes, limits);
  if (image.Empty()) Log::Warn("png: ", path, " is not a usable picture");
  return image;
}

std::vector<uint8_t> EncodePng(const Image& image, PngAlpha alpha) {
  std::vector<uint8_t> out;
  if (!image.Valid()) {
    Log::Warn("png: cannot encode an empty or malformed picture (", image.width, "x", image.height, "x", image.channels,
              ")");
    return out;
  }
  PngJob job;
  job.output = &out;
  job.rows.resize(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    job.rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.Pixel(0, y));  // libpng only reads them
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (!png) {
    Log::Error("png: cannot create encoder");
    return {};
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    Log::Error("png: cannot create encoder");
    return {};
  }
  const bool ok = EncodeGuarded(png, info, &job, &image, alpha);
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    Log::Error("png: cannot encode picture: ", job.error);
    return {};
  }
  return out;
}

bool WritePngFile(const std::string& path, const Image& image) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return false;
  const std::string temp = path + ".tmp";
  {
    // Made afresh: a link planted under the temporary name is removed, not written through.
    FolderFile out = FolderFile::CreateFresh(temp);
    if (!out.IsOpen()) {
      Log::Error("png: cannot write ", temp, ": ", out.Problem());
      return false;
    }
    if (!out.WriteAll(bytes.data(), bytes.size()) || !out.Close()) {
      Log::Error("png: writing ", temp, " failed");
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Error("png: cannot move ", temp, " to ", path, ": ", ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace platform
