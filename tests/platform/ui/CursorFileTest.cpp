#include "platform/ui/CursorFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 1-bit 8 x 2 cursor, hot spot (3, 1). Top row: white pixels 0-3 drawn, 4-7 masked out.
// Bottom row: black pixel 0 drawn, pixel 1 inverting (masked, white), the rest masked out.
std::vector<uint8_t> MonoCursor() {
  std::vector<uint8_t> dib;
  Put32(dib, 40);
  Put32(dib, 8);
  Put32(dib, 4);  // doubled height
  Put16(dib, 1);
  Put16(dib, 1);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 2);
  Put32(dib, 0);
  Put32(dib, 0x00000000);  // palette: black
  Put32(dib, 0x00FFFFFF);  // white
  // XOR rows bottom up, 4 bytes each.
  const uint8_t xorRows[2] = {0x40, 0xF0};
  const uint8_t andRows[2] = {0x7F, 0x0F};
  for (uint8_t r : xorRows) {
    dib.push_back(r);
    dib.insert(dib.end(), 3, 0);
  }
  for (uint8_t r : andRows) {
    dib.push_back(r);
    dib.insert(dib.end(), 3, 0);
  }
  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 2);
  Put16(file, 1);
  file.push_back(8);
  file.push_back(2);
  file.push_back(2);
  file.push_back(0);
  Put16(file, 3);
  Put16(file, 1);
  Put32(file, static_cast<uint32_t>(dib.size()));
  Put32(file, 22);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

TEST(CursorFile, MonochromeImageWithMaskAndHotSpot) {
  THostCursorImage image;
  std::string error;
  ASSERT_TRUE(DecodeCursorFile(MonoCursor(), image, error)) << error;
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.hotX, 3);
  EXPECT_EQ(image.hotY, 1);
  const std::vector<uint32_t> top(image.argb.begin(), image.argb.begin() + 8);
  EXPECT_EQ(top, (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0}));
  EXPECT_EQ(image.argb[8], 0xFF000000u);   // black drawn
  EXPECT_EQ(image.argb[9], 0xFF000000u);   // inverting: shown black
  EXPECT_EQ(image.argb[10], 0x00000000u);  // transparent
}

TEST(CursorFile, EveryTruncationAndLyingOffsetIsRefused) {
  const std::vector<uint8_t> good = MonoCursor();
  THostCursorImage image;
  std::string error;
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(DecodeCursorFile(cut, image, error)) << n;
  }
  std::vector<uint8_t> lying = good;
  lying[18] = 0xFF;  // image offset far beyond the end
  EXPECT_FALSE(DecodeCursorFile(lying, image, error));
  lying = good;
  lying[22 + 8] = 0xFF;  // a height the pixels cannot hold
  lying[22 + 9] = 0x01;
  EXPECT_FALSE(DecodeCursorFile(lying, image, error));
  lying = good;
  lying[2] = 1;  // an icon, not a cursor
  EXPECT_FALSE(DecodeCursorFile(lying, image, error));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(CursorFile, EncodedImageDecodesToTheSamePixelsAlphaAndHotSpot) {
  THostCursorImage in;
  in.width = 33;  // a mask row longer than one 32-bit word
  in.height = 5;
  in.hotX = 31;
  in.hotY = 4;
  in.argb.resize(33 * 5);
  for (size_t i = 0; i < in.argb.size(); ++i)
    in.argb[i] = i % 3 == 0 ? 0u : static_cast<uint32_t>((i * 40) % 256) << 24 | static_cast<uint32_t>(i * 977);
  const std::vector<uint8_t> file = EncodeCursorFile(in);
  THostCursorImage out;
  std::string error;
  ASSERT_TRUE(DecodeCursorFile(file, out, error)) << error;
  EXPECT_EQ(out.width, 33);
  EXPECT_EQ(out.height, 5);
  EXPECT_EQ(out.hotX, 31);
  EXPECT_EQ(out.hotY, 4);
  for (size_t i = 0; i < in.argb.size(); ++i) {
    const uint32_t want = in.argb[i] >> 24 ? in.argb[i] : 0u;
    ASSERT_EQ(out.argb[i] & (want ? 0xFFFFFFFFu : 0xFF000000u), want) << i;
  }
}

}  // namespace
}  // namespace platform
