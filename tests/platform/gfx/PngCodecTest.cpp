#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/PngCodec.h"

using namespace platform;

TEST(Png, RoundTripsExactlyThroughMemoryAndFiles) {
  TBitmap a(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) a.ScanLine(y)[x] = TPixel(x * 37) << 16 | TPixel(y * 51) << 8 | TPixel(x ^ y);
  const std::vector<uint8_t> png = EncodePng(a);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  TBitmap b;
  DecodePng(png, b);
  EXPECT_EQ(b.Width(), 7);
  EXPECT_TRUE(std::equal(a.PixelData().begin(), a.PixelData().end(), b.PixelData().begin()));
  const auto path = std::filesystem::temp_directory_path() / ("kaveo-gfx-" + std::to_string(::getpid()) + ".png");
  SavePng(a, path.string());
  TBitmap c;
  LoadPng(path.string(), c);
  EXPECT_TRUE(std::equal(a.PixelData().begin(), a.PixelData().end(), c.PixelData().begin()));
  std::filesystem::remove(path);
}

TEST(Png, BadDataIsRejected) {
  TBitmap a(3, 3);
  const std::vector<uint8_t> png = EncodePng(a);
  TBitmap b(1, 1);
  EXPECT_THROW(DecodePng(std::span(png.data(), png.size() / 2), b), EInvalidGraphic);
  EXPECT_THROW(DecodePng(std::vector<uint8_t>(40, 7), b), EInvalidGraphic);
  EXPECT_EQ(b.Width(), 1);
  EXPECT_THROW(LoadPng("/nonexistent/x.png", b), EInvalidGraphic);
}
