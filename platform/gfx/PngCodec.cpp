/*
 * Converts bitmaps to PNG bytes and back through libpng, with memory buffers in place of its file
 * streams. EncodePng and DecodePng do the conversion, while SavePng and LoadPng add file access
 * around them. The callbacks find their buffer through the io pointer set along with the read or
 * write function. libpng reports an error by a long jump to the setjmp point, where its structs
 * are freed and EInvalidGraphic is thrown.
 */
#include "platform/gfx/PngCodec.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <png.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"

namespace platform {

namespace {

struct WriteState {
  std::vector<uint8_t>* out;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* s = static_cast<WriteState*>(png_get_io_ptr(png));
  s->out->insert(s->out->end(), data, data + n);
}
// A null flush would make libpng install its stdio one, which takes the io pointer for a FILE.
void FlushNothing(png_structp) {}

struct ReadState {
  const uint8_t* data;
  size_t size, pos;
};

// pos never exceeds size, so the subtraction cannot wrap; with 8 of 10 bytes read, a request for 3
// fails before anything is copied.
void ReadBytes(png_structp png, png_bytep dst, png_size_t n) {
  auto* s = static_cast<ReadState*>(png_get_io_ptr(png));
  if (n > s->size - s->pos) png_error(png, "data ends early");
  std::copy(s->data + s->pos, s->data + s->pos + n, dst);
  s->pos += n;
}

// Keeps libpng from printing warnings to stderr, as its default handler does.
void Warn(png_structp, png_const_charp) {}

}  // namespace

std::vector<uint8_t> EncodePng(const TBitmap& bmp) {
  std::vector<uint8_t> out;
  std::vector<uint8_t> row(static_cast<size_t>(bmp.Width()) * 3);
  WriteState ws{&out};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Warn);
  if (!png) throw EInvalidGraphic("PNG: out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw EInvalidGraphic("PNG: cannot encode");
  }
  png_set_write_fn(png, &ws, WriteBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bmp.Width()), static_cast<png_uint_32>(bmp.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < bmp.Height(); ++y) {
    const TPixel* src = bmp.ScanLine(y);
    for (int32_t x = 0; x < bmp.Width(); ++x) {
      // Red sits in bits 16 to 23, so the pixel 0x123456 gives the bytes 0x12, 0x34, 0x56.
      row[x * 3] = static_cast<uint8_t>(src[x] >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void SavePng(const TBitmap& bmp, const std::string& path) {
  // Encoding comes first, so a failure there leaves an existing file untouched.
  const std::vector<uint8_t> data = EncodePng(bmp);
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!f) throw EInvalidGraphic("PNG: cannot write " + path);
}

// out is changed only after the whole picture is decoded, so bad data leaves it as it was.
void DecodePng(std::span<const uint8_t> data, TBitmap& out) {
  ReadState rs{data.data(), data.size(), 0};
  // Everything the decoder fills is made before setjmp, so a long jump skips no destructor.
  std::vector<uint8_t> rgb;
  std::vector<png_bytep> rows;
  png_uint_32 w = 0, h = 0;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Warn);
  if (!png) throw EInvalidGraphic("PNG: out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw EInvalidGraphic("PNG: cannot decode");
  }
  png_set_user_limits(png, TBitmap::kMaxSide, TBitmap::kMaxSide);
  png_set_read_fn(png, &rs, ReadBytes);
  png_read_info(png, info);
  int depth = 0, color = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &color, nullptr, nullptr, nullptr);
  // The side limits do not bound the area, hence this check, made in 64 bits so the product cannot
  // wrap.
  if (uint64_t{w} * h > static_cast<uint64_t>(TBitmap::kMaxPixels)) png_error(png, "too large");
  // These bring palette, grey, 16-bit and transparent pictures to three bytes per pixel;
  // transparency expanded to alpha is then stripped.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // libpng writes this many bytes into each row, so a larger count would overrun rgb.
  if (png_get_rowbytes(png, info) != size_t{w} * 3) png_error(png, "unexpected row format");
  rgb.resize(size_t{w} * h * 3);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = rgb.data() + size_t{y} * w * 3;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  out.SetSize(0, 0);
  out.SetSize(static_cast<int32_t>(w), static_cast<int32_t>(h));
  for (png_uint_32 y = 0; y < h; ++y) {
    TPixel* dst = out.ScanLine(static_cast<int32_t>(y));
    const uint8_t* src = rgb.data() + size_t{y} * w * 3;
    for (png_uint_32 x = 0; x < w; ++x)
      dst[x] = (TPixel{src[x * 3]} << 16) | (TPixel{src[x * 3 + 1]} << 8) | src[x * 3 + 2];
  }
}

void LoadPng(const std::string& path, TBitmap& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw EInvalidGraphic("PNG: cannot open " + path);
  const std::vector<uint8_t> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  DecodePng(data, out);
}

}  // namespace platform
