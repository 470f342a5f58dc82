#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Filer.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Registration.h"

using namespace platform;

namespace {
// Captures the one binary property an object defines.
class BinaryFiler : public TFiler {
 public:
  void DefineProperty(std::string_view, const TReadProc&, const TWriteProc&, bool) override {}
  void DefineBinaryProperty(std::string_view name, const TBinaryReadProc& read, const TBinaryWriteProc& write,
                            bool hasData) override {
    Name = std::string(name);
    Read = read;
    Write = write;
    HasData = hasData;
  }
  std::string Name;
  TBinaryReadProc Read;
  TBinaryWriteProc Write;
  bool HasData = false;
};
}  // namespace

TEST(GfxRegistration, FontPropertiesReadAsTheDescriptionsWriteThem) {
  RegisterGfxClasses();
  RegisterGfxClasses();  // twice is harmless
  const TClassInfo* info = Classes().Find("TFont");
  ASSERT_NE(info, nullptr);
  TFont f;
  int changes = 0;
  f.OnChange = [&] { ++changes; };
  info->FindProperty("Height")->SetOrd(f, -25);
  info->FindProperty("Name")->SetStr(f, "Arial Rounded WT SC");
  info->FindProperty("Style")->SetOrd(f, 1 | 4);
  int32_t red = 0;
  ASSERT_TRUE(info->FindProperty("Color")->IdentToInt("clRed", red));
  info->FindProperty("Color")->SetOrd(f, red);
  int32_t cs = 0;
  ASSERT_TRUE(info->FindProperty("Charset")->IdentToInt("ANSI_CHARSET", cs));
  EXPECT_EQ(cs, ANSI_CHARSET);
  EXPECT_EQ(f.Height(), -25);
  EXPECT_EQ(f.Name(), "Arial Rounded WT SC");
  EXPECT_TRUE(f.Style().Contains(TFontStyle::fsBold));
  EXPECT_TRUE(f.Style().Contains(TFontStyle::fsUnderline));
  EXPECT_EQ(f.Color(), clRed);
  EXPECT_EQ(changes, 4);
  ASSERT_NE(info->FindProperty("Pitch"), nullptr);
  EXPECT_TRUE(Classes().Find("TBitmap")->InheritsFrom("TGraphic"));
}

TEST(GfxRegistration, PictureDataIsABinaryPropertyOfItsStoredForm) {
  TPicture src;
  src.Bitmap().SetSize(3, 2);
  BinaryFiler out;
  src.DefineProperties(out);
  EXPECT_EQ(out.Name, "Data");
  EXPECT_TRUE(out.HasData);
  TMemoryStream blob;
  out.Write(blob);
  const std::vector<uint8_t> bytes(blob.Memory(), blob.Memory() + blob.Size());
  EXPECT_EQ(bytes, src.WriteData());

  TPicture dst;
  BinaryFiler in;
  dst.DefineProperties(in);
  EXPECT_FALSE(in.HasData);
  TStreamReader r(bytes);
  in.Read(r);
  EXPECT_EQ(dst.Width(), 3);
  EXPECT_EQ(dst.Height(), 2);

  TBitmap b;
  BinaryFiler bf;
  b.DefineProperties(bf);
  const std::vector<uint8_t> data = src.Bitmap().WriteData();
  TStreamReader br(data);
  bf.Read(br);
  EXPECT_EQ(b.Width(), 3);
}
