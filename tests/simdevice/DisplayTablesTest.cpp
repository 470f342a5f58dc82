/*
 * Checks the colour, font and bitmap tables of a display and the stored form of its images. That
 * form is a little-endian 32-bit count, then for each image a 32-bit length and that many bytes of
 * BMP file, with length 0 for an empty image. The helpers build such lists byte by byte, and the
 * fixture passes them through the platform's streams. Fonts take their colour from the colour
 * table, and a bitmap entry shares its index with its image. A counting control stands behind the
 * tables, so tests can tell which changes are announced.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicError.h"
#include "simdevice/DisplayDefaults.h"
#include "platform/ui/Control.h"
#include "simdevice/SimDisplayTables.h"
#include "simdevice/SimMessages.h"

namespace simdevice {
namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 2 x 2 BMP with 8 bits per pixel and a two-colour palette, as the form descriptions hold
// them (not what the platform writes, so a rewrite must keep these very bytes).
Bytes Bmp8(uint8_t topLeft) {
  Bytes b{'B', 'M'};
  // The file size is 14 + 40 + 8 bytes of headers and palette plus two rows of 4 bytes, 70 in all.
  // The bitmap list reader compares this field with the real length, so it has to change with the
  // layout.
  Put32(b, 70);
  Put32(b, 0);
  Put32(b, 14 + 40 + 8);
  Put32(b, 40);
  Put32(b, 2);
  Put32(b, 2);
  Put16(b, 1);
  Put16(b, 8);
  Put32(b, 0);
  Put32(b, 8);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 2);
  Put32(b, 2);
  Put32(b, 0x000000FF);  // index 0: blue (entries are B, G, R, 0)
  Put32(b, 0x00FFFFFF);  // index 1: white
  for (uint8_t row : {uint8_t{1}, topLeft}) {  // bottom-up
    // Two pixel bytes and two zeros, because BMP rows are padded to a multiple of four. With
    // topLeft 0 the top left pixel is blue and the other three are white.
    b.push_back(row);
    b.push_back(1);
    b.push_back(0);
    b.push_back(0);
  }
  return b;
}

Bytes List(const std::vector<Bytes>& images) {
  Bytes b;
  Put32(b, static_cast<uint32_t>(images.size()));
  for (const Bytes& i : images) {
    Put32(b, static_cast<uint32_t>(i.size()));
    b.insert(b.end(), i.begin(), i.end());
  }
  return b;
}

// Stands in for the page manager that the tables tell of colour changes.
class TCountingManager : public platform::TControl {
 public:
  using TControl::TControl;
  int announcements = 0;
  void WndProc(platform::TMessage& m) override {
    if (m.Msg == WM_SIMCOLORSCHANGED) ++announcements;
    else TControl::WndProc(m);
  }
};

struct Tables : ::testing::Test {
  void Read(const Bytes& b) {
    platform::TStreamReader r(b);
    t.ReadBitmapList(r);
  }
  Bytes Write() const {
    platform::TMemoryStream s;
    t.WriteBitmapList(s);
    return Bytes(s.Bytes().begin(), s.Bytes().end());
  }
  // Adding the entry announces once; the two setters announce nothing, so each call raises the
  // counter by one.
  void AddColor(platform::TColor day, platform::TColor night) {
    TSimColor& c = t.Colors().Add();
    c.SetColorDay(day);
    c.SetColorNight(night);
  }
  // Must stay ahead of the two members below: the tables are given its pointer and the counter is
  // a reference into it. Being declared first, it is also destroyed last.
  platform::TOwned<TCountingManager> manager = platform::CreateUnowned<TCountingManager>();
  TSimDisplayTables t{nullptr, manager.get()};
  int& announcements = manager->announcements;
};

TEST_F(Tables, ChannelSwitchesAndTableChangesAnnounceEntryEditsDoNot) {
  AddColor(0x00DFDFDF, 0x00101010);
  AddColor(0x000000FF, 0x00FF0000);
  EXPECT_EQ(announcements, 2);  // one per added entry
  announcements = 0;
  EXPECT_EQ(t.Colors().GetColor(1), 0x000000FF);
  // Of the three calls only the first and the last change the channel, so the second is silent and
  // the count is 2.
  t.SetColorChannel(ciNight);
  EXPECT_EQ(t.Colors().GetColor(1), 0x00FF0000);
  t.SetColorChannel(ciNight);
  t.SetColorChannel(ciDay);
  EXPECT_EQ(announcements, 2);

  t.Colors().Items(0).SetColorDay(0x00123456);
  EXPECT_EQ(announcements, 2);
  EXPECT_EQ(t.Colors().GetColor(0), 0x00123456);

  EXPECT_EQ(t.Colors().GetColor(2), platform::clBlack);  // outside the table: black
  EXPECT_EQ(t.Colors().GetColor(-1), platform::clBlack);
  t.Colors().Delete(0);
  EXPECT_EQ(announcements, 3);
  // Has no manager, so filling it leaves the counter alone and the assignment below is the only
  // thing counted.
  TSimDisplayTables other(nullptr, nullptr);
  other.Colors().Add().SetColorDay(1);
  other.Colors().Add().SetColorDay(2);
  other.Colors().Add().SetColorDay(3);
  t.SetColors(other.Colors());
  EXPECT_EQ(announcements, 4);  // the whole table once
  ASSERT_EQ(t.Colors().Count(), 3);
  EXPECT_EQ(t.Colors().GetColor(2), 3);
}

TEST_F(Tables, FontTakesItsColourFromTheTableOrBlack) {
  for (platform::TColor c : {0x0, 0xFFFFFF, 0xDFDFDF, 0x4A4A4A, 0xFFE6C0, 0xFF0000, 0xB5FF00, 0x00DB00,
                             0x00FFFF, 0x0000FF, 0xCBC228})
    AddColor(c, c);
  TSimFont& f = t.Fonts().Add();
  // A colour set on the font itself does not survive GetFont, not even when the index lies outside
  // the table and black is used.
  f.Font().SetColor(0x00777777);
  struct {
    int32_t index;
    platform::TColor colour;
  } cases[] = {{10, 0x00CBC228}, {5, 0x00FF0000}, {11, 0}, {-1, 0}, {2147483647, 0}};
  for (const auto& c : cases) {
    f.SetColorIndex(c.index);
    // The colour is written into the entry's own font, which is returned by reference, so it is
    // brought up to date at each call. Eleven colours make 10 the last usable index.
    platform::TFont& got = t.Fonts().GetFont(0);
    EXPECT_EQ(&got, &f.Font());
    EXPECT_EQ(got.Color(), c.colour) << c.index;
  }
}

TEST_F(Tables, ScaleMultipliesEveryHeightRounded) {
  for (int32_t h : {-12, -24, -11, 0}) t.Fonts().Add().Font().SetHeight(h);
  // The factor is 3/2 and the sign is kept: -12 becomes -18.
  t.Fonts().Scale(3, 2);
  EXPECT_EQ(t.Fonts().Items(0).Font().Height(), -18);
  EXPECT_EQ(t.Fonts().Items(1).Font().Height(), -36);
  EXPECT_EQ(t.Fonts().Items(2).Font().Height(), -17);  // -16.5, halves away from zero
  EXPECT_EQ(t.Fonts().Items(3).Font().Height(), 0);
}

TEST_F(Tables, FontNamesFallBackToTheDefaults) {
  const std::string first = "Arial Rounded WT SC", second = "Velmora";
  EXPECT_EQ(t.GetFontName(-3), first);
  EXPECT_EQ(t.GetFontName(0), first);
  EXPECT_EQ(t.GetFontName(1), first);
  EXPECT_EQ(t.GetFontName(2), second);
  EXPECT_EQ(t.GetFontName(99), second);
  t.FontNames().Add("zero");
  t.FontNames().Add("one");
  t.FontNames().Add("two");
  // Indexes below 1 give the first default without a look at the list. From 1 on the list is
  // asked, and an index it lacks falls back: 1 to the first default, higher ones to the second.
  EXPECT_EQ(t.GetFontName(0), first);  // entry 0 is never consulted
  EXPECT_EQ(t.GetFontName(1), "one");
  EXPECT_EQ(t.GetFontName(2), "two");
  EXPECT_EQ(t.GetFontName(3), second);
  EXPECT_EQ(DefaultFontName(0, 0), first);
  // The defaults count from 0 here, unlike GetFontName, where the second default begins at index
  // 2.
  EXPECT_EQ(DefaultFontName(1, 0), second);
}

TEST_F(Tables, GetImageAppendsEmptyImages) {
  for (int i = 0; i < 35; ++i) t.Bitmaps().Add().SetName("b" + std::to_string(i));
  t.GetImage(34).SetSize(3, 3);
  // Asking for image 40 creates everything up to it, 41 images in all, and those already there
  // keep their pixels.
  platform::TBitmap& last = t.GetImage(40);
  EXPECT_EQ(t.ImageCount(), 41);
  EXPECT_TRUE(last.Empty());
  EXPECT_EQ(&t.Bitmaps().Items(34).Bitmap(), &t.GetImage(34));
  EXPECT_EQ(t.GetImage(34).Width(), 3);
  // Outside 0 .. kMaxImages - 1: a scratch empty bitmap that adds nothing and keeps nothing.
  for (int k : {-1, TSimDisplayTables::kMaxImages, 2147483647}) {
    platform::TBitmap& scratch = t.GetImage(k);
    EXPECT_TRUE(scratch.Empty()) << k;
    // Writing to the scratch bitmap must leave no trace, so the next request outside the range has
    // to find it empty again.
    scratch.SetSize(2, 2);
    EXPECT_TRUE(t.GetImage(k).Empty()) << k;
    EXPECT_EQ(t.ImageCount(), 41) << k;
  }
}

TEST_F(Tables, TransparentEntrySetsTheFixedColourAndKeepsItThroughNewPictures) {
  TSimBitmap& b = t.Bitmaps().Add();
  b.SetTransparent(true);
  EXPECT_TRUE(t.GetImage(0).Transparent());
  EXPECT_EQ(t.GetImage(0).TransparentMode(), platform::TTransparentMode::tmFixed);
  EXPECT_EQ(t.GetImage(0).TransparentColor(), 0x00C080FF);

  platform::TBitmap opaque(4, 2);
  // The new picture is opaque, yet the entry stays transparent: the entry's flag wins over the
  // picture's, and the fixed colour is applied again.
  b.SetBitmap(opaque);
  EXPECT_EQ(b.Bitmap().Width(), 4);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.Bitmap().TransparentColor(), 0x00C080FF);

  b.SetTransparent(false);
  EXPECT_FALSE(b.Transparent());
  EXPECT_EQ(b.Bitmap().TransparentColor(), 0x00C080FF);  // colour and mode stay
  platform::TBitmap picture(1, 1);
  picture.SetTransparent(true);
  // The same rule the other way round: a transparent picture does not turn on an entry that is
  // opaque.
  b.SetBitmap(picture);
  EXPECT_FALSE(b.Transparent());
}

TEST_F(Tables, CopyingEntriesCopiesTheirFields) {
  TSimDisplayTables src(nullptr, nullptr);
  TSimBitmap& sb = src.Bitmaps().Add();
  sb.SetName("led-on");
  sb.SetTransparent(true);
  src.GetImage(0).SetSize(10, 10);
  TSimFont& sf = src.Fonts().Add();
  sf.Font().SetName("Velmora");
  sf.Font().SetHeight(-13);
  sf.SetColorIndex(10);

  t.SetBitmaps(src.Bitmaps());
  t.SetFonts(src.Fonts());
  EXPECT_EQ(t.Bitmaps().Items(0).Name(), "led-on");
  EXPECT_TRUE(t.Bitmaps().Items(0).Transparent());
  EXPECT_EQ(t.GetImage(0).Width(), 10);
  // The pixels are copied too, so a later change to one table's image does not show in the other.
  EXPECT_NE(&t.GetImage(0), &src.GetImage(0));
  EXPECT_EQ(t.Fonts().Items(0).ColorIndex(), 10);
  EXPECT_EQ(t.Fonts().Items(0).Font().Height(), -13);
  // The height is shown without its sign, -13 as 13.
  EXPECT_EQ(t.Fonts().Items(0).DisplayName(), "Velmora, 13, 10");
  EXPECT_EQ(t.Bitmaps().Items(0).DisplayName(), "led-on");
  EXPECT_EQ(announcements, 0);  // font and bitmap tables announce nothing
}

TEST_F(Tables, ColourDisplayName) {
  AddColor(0x00CBC228, static_cast<platform::TColor>(0x0200FF00));
  // Red is the lowest byte: 0x00CBC228 gives 0x28 = 40, 0xC2 = 194, 0xCB = 203. The top byte, 02
  // in the night colour, appears in the hexadecimal part but not in the triple.
  EXPECT_EQ(t.Colors().Items(0).DisplayName(),
            "#00 T: $00cbc228 (040,194,203) N: $0200ff00 (000,255,000)");
}

TEST_F(Tables, BitmapListReadsAndRewritesTheSameBytes) {
  t.Bitmaps().Add().SetTransparent(false);
  t.Bitmaps().Add().SetTransparent(true);
  // Three images for two entries: the list may hold more images than the bitmap table has entries.
  const Bytes list = List({Bmp8(0), {}, Bmp8(1)});
  Read(list);
  ASSERT_EQ(t.ImageCount(), 3);
  EXPECT_EQ(t.GetImage(0).Width(), 2);
  EXPECT_TRUE(t.GetImage(1).Empty());
  EXPECT_TRUE(t.GetImage(1).Transparent());  // flag set before the pixels came
  EXPECT_EQ(t.GetImage(1).TransparentColor(), 0x00C080FF);
  EXPECT_EQ(t.GetImage(2).Canvas().Pixel(0, 0), 0x00FFFFFF);
  // Palette entry 0 is blue, and a TColor keeps blue in its third byte, hence 0x00FF0000.
  EXPECT_EQ(t.GetImage(0).Canvas().Pixel(0, 0), 0x00FF0000);
  // Asking for the canvas and reading pixels does not count as a change, so the images are still
  // written with the bytes they were read from.
  EXPECT_EQ(Write(), list);

  // A changed image is written anew and reads back with its pixels.
  t.GetImage(0).Canvas().SetPixel(1, 1, 0x0000FF00);
  const Bytes rewritten = Write();
  EXPECT_NE(rewritten, list);
  TSimDisplayTables copy(nullptr, nullptr);
  platform::TStreamReader r(rewritten);
  copy.ReadBitmapList(r);
  EXPECT_EQ(copy.GetImage(0).Canvas().Pixel(1, 1), 0x0000FF00);
  EXPECT_EQ(copy.GetImage(2).Canvas().Pixel(0, 0), 0x00FFFFFF);
}

TEST_F(Tables, EmptyBitmapListKeepsExistingImages) {
  t.GetImage(1).SetSize(5, 5);
  // Four zero bytes are a count of 0. A list replaces as many images as it names and removes none.
  Read({0, 0, 0, 0});
  EXPECT_EQ(t.ImageCount(), 2);
  EXPECT_EQ(t.GetImage(1).Width(), 5);
  Read(List({Bmp8(0)}));
  EXPECT_EQ(t.ImageCount(), 2);
  EXPECT_EQ(t.GetImage(0).Width(), 2);
  EXPECT_EQ(t.GetImage(1).Width(), 5);  // beyond the count: untouched
}

TEST_F(Tables, BadBitmapListIsAReadErrorAndChangesNothing) {
  const Bytes good = Bmp8(0);
  Bytes badMagic = good;
  badMagic[0] = 'X';
  Bytes badSizeField = good;
  // Byte 2 is the low byte of the BMP's own size field: it now says 71 where the file has 70
  // bytes.
  badSizeField[2] = 71;
  Bytes trailing = List({good});
  trailing.push_back(0);
  Bytes truncated = List({good});
  truncated.pop_back();
  Bytes negativeSize;
  Put32(negativeSize, 1);
  Put32(negativeSize, 0xFFFFFFFF);
  Bytes hugeCount;
  // The count claims 2147483647 images while four bytes of data follow, so it has to be checked
  // against what is left in the stream.
  Put32(hugeCount, 0x7FFFFFFF);
  Put32(hugeCount, 0);
  Bytes negativeCount;
  Put32(negativeCount, 0x80000000);
  const Bytes shortCount{1, 0};
  Bytes tooMany;  // every image empty, so the data holds them all
  Put32(tooMany, TSimDisplayTables::kMaxImages + 1);
  for (int i = 0; i <= TSimDisplayTables::kMaxImages; ++i) Put32(tooMany, 0);
  // The size field agrees with the six bytes present, so the file has to be refused for being too
  // short to hold its headers.
  const Bytes tinyFile = List({{'B', 'M', 6, 0, 0, 0}});
  struct {
    const char* what;
    Bytes data;
  } cases[] = {{"bad magic", List({Bmp8(1), badMagic})},
               {"size field", List({badSizeField})},
               {"trailing", trailing},
               {"truncated", truncated},
               {"negative size", negativeSize},
               {"huge count", hugeCount},
               {"negative count", negativeCount},
               {"short count", shortCount},
               {"too many images", tooMany},
               {"short file", tinyFile}};
  for (const auto& c : cases) {
    TSimDisplayTables fresh(nullptr, nullptr);
    fresh.GetImage(0).SetSize(7, 7);
    platform::TStreamReader r(c.data);
    EXPECT_THROW(fresh.ReadBitmapList(r), platform::EReadError) << c.what;
    EXPECT_EQ(fresh.ImageCount(), 1) << c.what;
    EXPECT_EQ(fresh.GetImage(0).Width(), 7) << c.what;
  }
  // A well-framed file that is no readable picture fails as the bitmap reader does.
  Bytes badBits = good;
  // Offset 28 is 14 bytes of file header plus 14 into the info header, the low byte of the bits
  // per pixel.
  badBits[28] = 3;  // 3 bits per pixel
  const Bytes badList = List({badBits});
  platform::TStreamReader r(badList);
  // Signature and lengths are right, so the list checks pass and the error comes from decoding the
  // picture, with a different exception type. Even then no image is added.
  EXPECT_THROW(t.ReadBitmapList(r), platform::EInvalidGraphic);
  EXPECT_EQ(t.ImageCount(), 0);
}

TEST(DisplayDefaultsLifecycle, FallbackBitmapIsEmptyAndExplicit) {
  EXPECT_EQ(FallbackBitmap(), nullptr);
  CreateFallbackBitmap();
  ASSERT_NE(FallbackBitmap(), nullptr);
  // An existing but empty bitmap differs from null, which means that it has not been created or
  // has been freed.
  EXPECT_TRUE(FallbackBitmap()->Empty());
  FreeFallbackBitmap();
  EXPECT_EQ(FallbackBitmap(), nullptr);
}

}  // namespace
}  // namespace simdevice
