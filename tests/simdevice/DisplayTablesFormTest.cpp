// The tables as a form description gives them: entries first, then the images' stored form.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"
#include "platform/forms/FormReader.h"
#include "simdevice/DisplayTablesRegistration.h"
#include "simdevice/SimDisplayTables.h"

namespace simdevice {
namespace {

// Stands in for the screen's page manager, which publishes the tables the same way.
class THost : public platform::TComponent {
 public:
  explicit THost(platform::TComponent* owner) : TComponent(owner) {}
  // The null second argument means that no control is told of colour changes.
  TSimDisplayTables tables{this, nullptr};
  // BitmapList is not among the properties registered in RegisterHost; it reaches the reader
  // through this call.
  void DefineProperties(platform::TFiler& filer) override {
    TComponent::DefineProperties(filer);
    tables.DefineProperties(filer);
  }
};

// Both tests call this, so registering the same classes again in one process has to work.
void RegisterHost() {
  RegisterDisplayTableClasses();
  platform::RegisterClass<THost, platform::TComponent>("TTablesHost")
      .Object("Bitmaps", [](THost& h) -> TSimBitmaps& { return h.tables.Bitmaps(); })
      .Object("Colors", [](THost& h) -> TSimColorTable& { return h.tables.Colors(); })
      .Object("Fonts", [](THost& h) -> TSimFonts& { return h.tables.Fonts(); });
}

// Writes the lowest byte first, as the stored form needs: 58 becomes 3A000000. Eight digits and
// the terminator fill the nine characters.
std::string Hex32(uint32_t v) {
  char b[9];
  std::snprintf(b, sizeof b, "%02X%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24);
  return b;
}

TEST(DisplayTablesForm, EntriesAndBitmapListAreRead) {
  RegisterHost();
  auto host = platform::CreateUnowned<THost>();
  // One 1 x 1 24-bit BMP (58 bytes) after an empty image.
  std::string bmp = "424D" + Hex32(58) + "00000000" + Hex32(54) + Hex32(40) + Hex32(1) + Hex32(1) +
                    "0100" "1800" + Hex32(0) + Hex32(4) + Hex32(0) + Hex32(0) + Hex32(0) + Hex32(0) +
                    "28C2CB00";
  // BitmapList holds the count 2, length 0 for the empty image, then length 58 and the BMP. The 58
  // bytes are a 14-byte file header, a 40-byte info header and one row of three colour bytes
  // padded to four.
  const std::string text = R"(
object Main: TTablesHost
  Bitmaps = <
    item
      Name = 'sym-check-OK'
    end
    item
      Name = 'led-on'
      Transparent = True
    end>
  Colors = <
    item
      ColorDay = clBlack
      ColorNight = clBlack
    end
    item
      ColorDay = 13353512
      ColorNight = clRed
    end>
  Fonts = <
    item
      Font.Height = -13
      Font.Name = 'Arial Rounded WT SC'
      ColorIndex = 1
    end>
  BitmapList = {02000000 00000000 )" + Hex32(58) + bmp + R"(}
end
)";
  platform::ReadComponentText(*host, text, "TTablesHost");
  TSimDisplayTables& t = host->tables;
  ASSERT_EQ(t.Bitmaps().Count(), 2);
  EXPECT_EQ(t.Bitmaps().Items(1).Name(), "led-on");
  ASSERT_EQ(t.ImageCount(), 2);
  EXPECT_TRUE(t.GetImage(0).Empty());
  EXPECT_EQ(t.GetImage(1).Width(), 1);
  // The entry's Transparent flag is read before the picture arrives, so loading the picture must
  // not clear it.
  EXPECT_TRUE(t.GetImage(1).Transparent());
  EXPECT_EQ(t.GetImage(1).TransparentColor(), 0x00C080FF);
  ASSERT_EQ(t.Colors().Count(), 2);
  // The day channel is in use until another is set; 13353512 is 0x00CBC228.
  EXPECT_EQ(t.Colors().GetColor(1), 13353512);
  t.SetColorChannel(ciNight);
  EXPECT_EQ(t.Colors().GetColor(1), 0x000000FF);
  // The font's ColorIndex 1 is looked up in the current channel, so it follows the switch to
  // night.
  EXPECT_EQ(t.Fonts().GetFont(0).Color(), 0x000000FF);
  EXPECT_EQ(t.Fonts().Items(0).Font().Height(), -13);
}

TEST(DisplayTablesForm, BadBitmapListFailsTheRead) {
  RegisterHost();
  auto host = platform::CreateUnowned<THost>();
  // One image of five bytes is announced, but only three bytes follow.
  const std::string text = "object Main: TTablesHost\n  BitmapList = {01000000 05000000 424D}\nend\n";
  EXPECT_THROW(platform::ReadComponentText(*host, text, "TTablesHost"), platform::EReadError);
}

}  // namespace
}  // namespace simdevice
