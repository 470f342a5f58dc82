/*
 * Checks JPEG decoding on pictures that the encoder makes from a small two-coloured bitmap. Intact
 * data must give back the size and nearly the same colours, also by way of TJPEGImage and its
 * stored form. Cut, meaningless or absurdly large data must raise EInvalidGraphic.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/JpegImage.h"

using namespace platform;

namespace {
TBitmap Blocks() {
  // Each colour fills a 16 x 16 square, so the edge between them falls on a JPEG block boundary.
  TBitmap b(32, 16);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clRed;
  c.FillRect(Rect(0, 0, 16, 16));
  c.Brush.Color = clBlue;
  c.FillRect(Rect(16, 0, 32, 16));
  return b;
}
// JPEG is lossy, so each channel may be off by up to 11.
bool Near(TColor a, TColor b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 12 && std::abs(GetGValue(a) - GetGValue(b)) < 12 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 12;
}
// The offset of the frame header's height field (after the SOF0 marker, length, precision).
size_t SofHeight(const std::vector<uint8_t>& j) {
  // The height follows two marker bytes, two length bytes and one precision byte, hence i + 5. A
  // result of 0 can therefore only mean that no marker was found.
  for (size_t i = 0; i + 1 < j.size(); ++i)
    if (j[i] == 0xFF && j[i + 1] == 0xC0) return i + 5;
  return 0;
}
}  // namespace

TEST(JpegDecode, DecodesWhatTheEncoderWrote) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(Blocks(), 95);
  TBitmap out;
  DecodeJpeg(jpeg, out);
  ASSERT_EQ(out.Width(), 32);
  ASSERT_EQ(out.Height(), 16);
  EXPECT_TRUE(Near(out.Canvas().Pixel(4, 8), clRed)) << std::hex << out.Canvas().Pixel(4, 8);
  EXPECT_TRUE(Near(out.Canvas().Pixel(28, 8), clBlue)) << std::hex << out.Canvas().Pixel(28, 8);
  TJPEGImage img;
  img.LoadFromBytes(jpeg);
  EXPECT_EQ(img.Width(), 32);
  EXPECT_EQ(img.Bytes(), jpeg);
  TJPEGImage again;
  const std::vector<uint8_t> stored = img.WriteData();
  // The count read must equal the whole stored size, so nothing that WriteData wrote is left over.
  EXPECT_EQ(again.ReadData(stored), stored.size());
  EXPECT_EQ(again.Height(), 16);
}

TEST(JpegDecode, TruncatedAndCorruptDataIsRejected) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(Blocks(), 90);
  for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{20}, jpeg.size() / 2, jpeg.size() - 2}) {
    // The 3 x 3 size is a marker: a failed decode must leave the target's width as it was.
    TBitmap out(3, 3);
    EXPECT_THROW(DecodeJpeg(std::span(jpeg.data(), n), out), EInvalidGraphic) << "cut at " << n;
    EXPECT_EQ(out.Width(), 3);
  }
  std::vector<uint8_t> garbage(500, 0x55);
  TBitmap out;
  EXPECT_THROW(DecodeJpeg(garbage, out), EInvalidGraphic);
  TJPEGImage img;
  EXPECT_THROW(img.ReadData(std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 1}), EInvalidGraphic);
}

TEST(JpegDecode, OversizedPictureIsRejectedBeforeAllocating) {
  std::vector<uint8_t> jpeg = EncodeJpeg(Blocks(), 90);
  const size_t at = SofHeight(jpeg);
  // Stops here if no header was found, as the writes below would then hit the start of the data.
  ASSERT_GT(at, 0u);
  // JPEG stores these fields high byte first, height before width. Together they claim 65535 *
  // 65535 = 4294836225 pixels.
  jpeg[at] = 0xFF;  // height 65535 ...
  jpeg[at + 1] = 0xFF;
  jpeg[at + 2] = 0xFF;  // ... by width 65535
  jpeg[at + 3] = 0xFF;
  TBitmap out;
  EXPECT_THROW(DecodeJpeg(jpeg, out), EInvalidGraphic);
}
