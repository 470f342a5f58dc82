/*
 * Tests reading and writing of BMP data by building files byte by byte and comparing the decoded
 * pixels with the ones put in. BmpBuilder lays out a file from plain fields, and Sample fills it
 * with a small picture for a given depth and row order. Valid files must decode to the same
 * pixels; truncated files and files with a false header field must throw EInvalidGraphic. The
 * encoder is checked through the decoder, and for indexed files also by its header and file size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/GraphicError.h"

using namespace platform;

namespace {

// Builds BMP files the way common writers lay them out.
struct BmpBuilder {
  int32_t width = 0, height = 0;  // negative height: top-down rows
  uint16_t bpp = 24;
  std::vector<uint32_t> palette;  // $00RRGGBB
  std::vector<std::vector<uint32_t>> pixels;  // [row top-down][x]: index or $00RRGGBB

  std::vector<uint8_t> Build() const {
    const int32_t h = height < 0 ? -height : height;
    // Rows are padded to whole four-byte units. At 24 bits, 11 pixels need 33 bytes and take 36.
    const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    // The pixels follow the 14-byte file header, the 40-byte info header and four bytes per
    // palette entry.
    const size_t off = 14 + 40 + palette.size() * 4;
    std::vector<uint8_t> f(off + stride * h, 0);
    // Stores a 32-bit value in little-endian order, whatever the byte order of the machine.
    auto p32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i)); };
    f[0] = 'B'; f[1] = 'M';
    p32(2, uint32_t(f.size()));
    p32(10, uint32_t(off));
    p32(14, 40);
    p32(18, uint32_t(width));
    p32(22, uint32_t(height));
    f[26] = 1;
    f[28] = uint8_t(bpp);
    p32(46, uint32_t(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) p32(54 + i * 4, palette[i]);
    for (int32_t r = 0; r < h; ++r) {
      // The rows in pixels run from top to bottom, while a positive height stores the bottom row
      // first: with three rows, row 0 goes to file row 2.
      const int32_t fileRow = height < 0 ? r : h - 1 - r;
      uint8_t* row = f.data() + off + stride * fileRow;
      for (int32_t x = 0; x < width; ++x) {
        const uint32_t v = pixels[r][x];
        // Below 8 bits the leftmost pixel takes the highest bits: at 1 bit, x = 9 is bit 6 of byte
        // 1, and at 4 bits an even x is the upper half. The |= relies on the buffer starting out
        // as zeros.
        switch (bpp) {
          case 1: row[x / 8] |= uint8_t(v << (7 - x % 8)); break;
          case 4: row[x / 2] |= uint8_t(x % 2 ? v : v << 4); break;
          case 8: row[x] = uint8_t(v); break;
          case 24: row[x * 3] = uint8_t(v); row[x * 3 + 1] = uint8_t(v >> 8); row[x * 3 + 2] = uint8_t(v >> 16); break;
          case 32: std::memcpy(row + x * 4, &v, 4); break;
        }
      }
    }
    return f;
  }
};

BmpBuilder Sample(uint16_t bpp, bool topDown) {
  BmpBuilder b;
  b.width = 11;  // odd, so that rows carry padding
  b.height = topDown ? -3 : 3;
  b.bpp = bpp;
  if (bpp <= 8) b.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x123456};
  // One bit can address two colours, so the palette is cut to black and red.
  if (bpp == 1) b.palette.resize(2);
  // Indexes are taken modulo the palette size and so stay inside it. In the deeper formats the
  // position is part of the colour: x = 2, y = 1 gives 0x28465A, so a swapped channel, row or
  // column shows up.
  for (int y = 0; y < 3; ++y) {
    std::vector<uint32_t> row;
    for (int x = 0; x < 11; ++x) {
      if (bpp == 1) row.push_back((x + y) % 2);
      else if (bpp <= 8) row.push_back((x + y) % 6);
      else row.push_back(uint32_t(x * 20) << 16 | uint32_t(y * 70) << 8 | 0x5A);
    }
    b.pixels.push_back(row);
  }
  return b;
}

}  // namespace

TEST(BmpDecode, ReadsEveryDepthInBothRowOrders) {
  for (uint16_t bpp : {1, 4, 8, 24, 32}) {
    for (bool topDown : {false, true}) {
      const BmpBuilder b = Sample(bpp, topDown);
      TBitmap out;
      DecodeBmp(b.Build(), out);
      ASSERT_EQ(out.Width(), 11);
      ASSERT_EQ(out.Height(), 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 11; ++x) {
          const uint32_t v = b.pixels[y][x];
          // Indexed depths are expected to come out as the palette colour, not as the index.
          const TPixel expected = bpp <= 8 ? b.palette[v] : (v & 0x00FFFFFF);
          ASSERT_EQ(out.ScanLine(y)[x], expected) << "bpp " << bpp << " top-down " << topDown << " at " << x << "," << y;
        }
    }
  }
}

TEST(BmpDecode, EncodeThenDecodeGivesThePixelsBack) {
  TBitmap a(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) a.ScanLine(y)[x] = TPixel(x * 50) << 16 | TPixel(y * 60);
  TBitmap b;
  b.LoadFromBmp(a.SaveToBmp());
  EXPECT_TRUE(std::equal(a.PixelData().begin(), a.PixelData().end(), b.PixelData().begin()));
  // The stored form: size, then the file.
  TBitmap c;
  const std::vector<uint8_t> data = a.WriteData();
  // The return value is the number of bytes consumed, here the size field and the file together.
  EXPECT_EQ(c.ReadData(data), data.size());
  EXPECT_EQ(c.Width(), 5);
}

// Widths that end inside a byte and rows padded to four bytes, for every depth.
TEST(BmpEncodeIndexed, EveryDepthGivesThePixelsBackWithItsHeader) {
  struct Case {
    int bpp;
    int colours;
  };
  for (const Case c : {Case{1, 2}, Case{4, 16}, Case{8, 256}}) {
    TBitmap a(13, 3);
    // The factor turns different indexes into different colours. At 8 bits the 39 pixels have 39
    // different values, the largest 12 * 7 + 2 * 5 = 94, so each colour still fits in 24 bits.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 13; ++x) a.ScanLine(y)[x] = TPixel((x * 7 + y * 5) % c.colours) * 0x010203u;
    const std::vector<uint8_t> file = EncodeIndexedBmp(a, c.bpp);
    SCOPED_TRACE(c.bpp);
    EXPECT_EQ(file[28], c.bpp);
    const uint32_t offBits = file[10] | file[11] << 8;
    // The palette holds the colours in use, not the full range of the depth: 39 entries at 8 bits
    // put the pixels at 54 + 156 = 210. Two bytes of the offset are therefore enough to read
    // above.
    EXPECT_EQ(offBits, 54u + 4u * static_cast<uint32_t>(std::min(c.colours, 13 * 3)));
    const size_t stride = ((13 * static_cast<size_t>(c.bpp) + 31) / 32) * 4;
    EXPECT_EQ(file.size(), offBits + stride * 3);
    TBitmap b;
    b.LoadFromBmp(file);
    EXPECT_TRUE(std::equal(a.PixelData().begin(), a.PixelData().end(), b.PixelData().begin()));
  }
}

TEST(BmpEncodeIndexed, TooManyColoursOrAnOddDepthAreRefused) {
  // Seventeen colours are one more than 4 bits can index, while 8 bits have room for them.
  TBitmap a(17, 1);
  for (int x = 0; x < 17; ++x) a.ScanLine(0)[x] = TPixel(x);
  EXPECT_THROW(EncodeIndexedBmp(a, 4), EInvalidGraphic);
  EXPECT_NO_THROW(EncodeIndexedBmp(a, 8));
  EXPECT_THROW(EncodeIndexedBmp(a, 2), EInvalidGraphic);
  EXPECT_THROW(EncodeIndexedBmp(a, 24), EInvalidGraphic);
}

TEST(BmpDecode, EveryTruncationIsRejected) {
  for (uint16_t bpp : {1, 8, 24, 32}) {
    const std::vector<uint8_t> file = Sample(bpp, false).Build();
    for (size_t n = 0; n < file.size(); ++n) {
      // Starts at a size the file does not have, so a partly applied read would be noticed.
      TBitmap out(2, 2);
      EXPECT_THROW(DecodeBmp(std::span(file.data(), n), out), EInvalidGraphic) << "bpp " << bpp << " cut at " << n;
      EXPECT_EQ(out.Width(), 2) << "a failed read leaves the bitmap";
    }
  }
}

TEST(BmpDecode, LyingHeadersAreRejected) {
  const std::vector<uint8_t> good = Sample(8, false).Build();
  // Patches a copy of the good file, so that each case differs from it in a single field.
  auto patch32 = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> f = good;
    for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
    return f;
  };
  auto patch16 = [&](size_t at, uint16_t v) {
    std::vector<uint8_t> f = good;
    f[at] = uint8_t(v);
    f[at + 1] = uint8_t(v >> 8);
    return f;
  };
  // The good file is 11 x 3 at 8 bits and 114 bytes long. The huge sizes would overflow 32-bit
  // arithmetic on the row length or total, 0x80000000 has no positive counterpart as an int32_t,
  // and 0xFFFFFFF0 reads as -16. A width of 4000 is plausible in itself, but its three rows need
  // 12000 bytes.
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> bad = {
      {"file size beyond the data", patch32(2, uint32_t(good.size() + 1))},
      {"pixel offset beyond the data", patch32(10, 0x7FFFFFF0)},
      {"header size beyond the data", patch32(14, 1000)},
      {"odd header size", patch32(14, 20)},
      {"huge width", patch32(18, 0x7FFFFFFF)},
      {"huge height", patch32(22, 0x40000000)},
      {"most negative height", patch32(22, 0x80000000)},
      {"negative width", patch32(18, 0xFFFFFFF0)},
      {"width beyond the rows", patch32(18, 4000)},
      {"two planes", patch16(26, 2)},
      {"16 bits", patch16(28, 16)},
      {"run-length compressed", patch32(30, 1)},
      {"more colours than the depth", patch32(46, 257)},
      {"not BM", [&] { auto f = good; f[0] = 'X'; return f; }()},
  };
  for (const auto& [why, file] : bad) {
    TBitmap out;
    EXPECT_THROW(DecodeBmp(file, out), EInvalidGraphic) << why;
  }
  TBitmap out;
  EXPECT_NO_THROW(DecodeBmp(patch32(2, 0), out)) << "a zero file size field means unknown";
  // The size field promises 10 bytes and two follow.
  EXPECT_THROW(out.ReadData(std::vector<uint8_t>{10, 0, 0, 0, 'B', 'M'}), EInvalidGraphic);
}

TEST(BmpDecode, PaletteIndexBeyondTheColoursReadsBlack) {
  BmpBuilder b = Sample(8, false);
  // Cuts the palette from six colours to two while the pixels keep their indexes. Index 200 has no
  // entry and must read as black instead of reading past the palette; index 1 still finds its
  // colour.
  b.palette = {0xFF0000, 0x00FF00};
  b.pixels[0][0] = 200;
  b.pixels[0][1] = 1;
  TBitmap out;
  DecodeBmp(b.Build(), out);
  EXPECT_EQ(out.ScanLine(0)[0], 0u);
  EXPECT_EQ(out.ScanLine(0)[1], 0x00FF00u);
}
