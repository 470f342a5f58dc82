#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/JpegImage.h"
#include "platform/gfx/Picture.h"

using namespace platform;

TEST(Picture, StoredFormNamesTheGraphicClass) {
  TPicture p;
  EXPECT_TRUE(p.Empty());
  TBitmap& b = p.Bitmap();
  b.SetSize(4, 3);
  const std::vector<uint8_t> data = p.WriteData();
  ASSERT_GT(data.size(), 8u);
  EXPECT_EQ(data[0], 7);
  EXPECT_EQ(std::string(data.begin() + 1, data.begin() + 8), "TBitmap");
  TPicture q;
  int changes = 0;
  q.OnChange = [&] { ++changes; };
  q.ReadData(data);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(q.Width(), 4);
  EXPECT_STREQ(q.Graphic()->GraphicClassName(), "TBitmap");

  TPicture j;
  auto img = std::make_unique<TJPEGImage>();
  img->LoadFromBytes(EncodeJpeg(b, 80));
  j.SetGraphic(std::move(img));
  TPicture k;
  k.ReadData(j.WriteData());
  EXPECT_STREQ(k.Graphic()->GraphicClassName(), "TJPEGImage");
  EXPECT_EQ(k.Height(), 3);
  TPicture copy(k);
  EXPECT_EQ(copy.Width(), 4);
  EXPECT_NE(copy.Graphic(), k.Graphic());
}

TEST(Picture, UnknownClassOrBadDataLeavesThePicture) {
  TPicture p;
  p.Bitmap().SetSize(2, 2);
  const std::vector<std::vector<uint8_t>> bad = {
      {}, {9, 'T', 'B'}, {4, 'T', 'G', 'I', 'F', 0, 0, 0, 0}, {7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 99, 0, 0, 0}};
  for (const auto& d : bad) EXPECT_THROW(p.ReadData(d), EInvalidGraphic);
  EXPECT_EQ(p.Width(), 2);
  p.ReadData(std::vector<uint8_t>{0});
  EXPECT_TRUE(p.Empty());
}
