// The device's pictures as the program gets them: the built-in bitmaps and cursors from the
// embedded resources, and every picture that form descriptions carry, read through a form
// that includes them all with the picture directives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "RegisterKaveoResources.h"
#include "RegisterPictureCheckForms.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/MemoryStream.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/ResourceStore.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/JpegImage.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Registration.h"
#include "platform/ui/CursorFile.h"
#include "simdevice/DisplayTablesRegistration.h"
#include "simdevice/SimDisplayTables.h"

namespace {

using platform::TBitmap;
using platform::TPixel;

// TPixel holds red, green, blue from high to low: 0xFF80C0 is red 255, green 128, blue 192. The
// form notation beside it has the same bytes with blue first.
constexpr TPixel kKey = 0xFF80C0;  // $00C080FF
constexpr TPixel kOlive = 0x808000;

int R(TPixel p) { return static_cast<int>((p >> 16) & 0xFF); }
int G(TPixel p) { return static_cast<int>((p >> 8) & 0xFF); }
int B(TPixel p) { return static_cast<int>(p & 0xFF); }
// Drops the top byte, so a comparison with kKey or kOlive does not depend on what a decoder puts
// there.
TPixel At(const TBitmap& b, int x, int y) { return b.ScanLine(y)[x] & 0xFFFFFF; }

// A blend of the key colour into grey or white: the pink fringe that must not show.
bool Pinkish(TPixel p) { return p != kKey && R(p) - G(p) > 40 && B(p) - G(p) > 20; }

// A decoded picture together with the colour depth its file had, which can't be read back from the
// pixels.
struct TBuiltIn {
  TBitmap Image;
  int Bits = 0;
};

// Finds an embedded bitmap by name and decodes it. A missing name throws, which fails the calling
// test at once instead of letting it check an empty image.
TBuiltIn BuiltInBitmap(const std::string& name) {
  RegisterKaveoResources();
  auto bytes = platform::Resources().Find(platform::TResourceKind::Bitmap, name);
  if (!bytes) throw std::runtime_error("no bitmap resource " + name);
  TBuiltIn out;
  platform::DecodeBmp(*bytes, out.Image);
  // In a BMP file the bits per pixel stand at offset 28: 14 bytes of file header, then 14 bytes
  // into the info header. The low byte is enough, as depths go no higher than 32.
  out.Bits = (*bytes)[28];
  return out;
}

TEST(BuiltInPictures, KnobPositionsAreAutoTransparentWithTheGripTurningCounterClockwise) {
  // Position p is numbered from 0 but its resource from 1, so p = 0 reads bmp_Knob1.bmp and stands
  // for angle 0.
  for (int p = 0; p < 12; ++p) {
    SCOPED_TRACE(p);
    const TBuiltIn knob = BuiltInBitmap("bmp_Knob" + std::to_string(p + 1) + ".bmp");
    const TBitmap& b = knob.Image;
    ASSERT_EQ(b.Width(), 85);
    ASSERT_EQ(b.Height(), 85);
    EXPECT_EQ(knob.Bits, 8);
    // Auto mode takes the bottom-left pixel's colour; the corners are all that colour.
    const TPixel key = At(b, 0, 84);
    EXPECT_EQ(key, kKey);
    EXPECT_EQ(At(b, 0, 0), key);
    EXPECT_EQ(At(b, 84, 0), key);
    // The knob covers its axis and the push radius' inside; its edge has no key-coloured fringe.
    EXPECT_NE(At(b, 40, 42), key);
    // Pinkish leaves out the exact key colour, so the background does not count; one pixel blended
    // with it is enough to fail.
    int fringe = 0;
    for (TPixel px : b.PixelData()) fringe += Pinkish(px & 0xFFFFFF);
    EXPECT_EQ(fringe, 0);
    // The white grip mark on the skirt sits at the grip's angle, 30 degrees a position.
    const double a = p * 30 * std::numbers::pi / 180;
    // Turns an angle into the pixel on a circle of radius 36 around (40.5, 42.5). Sine is
    // subtracted because rows count downwards, and the 0.5 goes from a coordinate to a pixel
    // index. Angle 0 gives (76, 42), and 90 degrees gives (40, 6), which is straight up.
    auto mark = [&](double angle) {
      const int x = static_cast<int>(std::lround(40.5 + 36 * std::cos(angle) - 0.5));
      const int y = static_cast<int>(std::lround(42.5 - 36 * std::sin(angle) - 0.5));
      return At(b, x, y);
    };
    // Bright at the expected angle and darker on the opposite side: the second check rules out a
    // skirt that is light all round, which would pass the first at every position.
    EXPECT_GT(G(mark(a)), 200);
    EXPECT_LT(G(mark(a + std::numbers::pi)), 160);
  }
}

TEST(BuiltInPictures, SpinArrowsAreSixteenColourTrianglesInAnOliveBorder) {
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up);
    const TBuiltIn arrow = BuiltInBitmap(up ? "SpinUp_.bmp" : "SpinDown_.bmp");
    const TBitmap& b = arrow.Image;
    ASSERT_EQ(b.Width(), 9);
    ASSERT_EQ(b.Height(), 6);
    EXPECT_EQ(arrow.Bits, 4);
    EXPECT_EQ(At(b, 0, 5), kOlive);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) {
        // Rows 1 to 4 hold the triangle, centred on column 4; rows 0 and 5 are border. For the up
        // arrow, y = 1 gives half 0, a single black pixel, and y = 4 gives half 3, columns 1 to 7.
        // For the down arrow the widths run the other way, from 3 to 0.
        const int row = y - 1, half = up ? row : 3 - row;
        const bool black = row >= 0 && row < 4 && std::abs(x - 4) <= half;
        EXPECT_EQ(At(b, x, y), black ? 0u : kOlive) << x << "," << y;
      }
  }
}

TEST(BuiltInPictures, TheFiveCursorsDecodeWithTheirHotSpotsOnTheirShapes) {
  RegisterKaveoResources();
  // Pointing selects the stricter checks below; for the other cursors the hot spot may lie on a
  // transparent pixel, as long as it is within the shape's outline.
  struct TCase {
    const char* Name;
    bool Pointing;  // the hot spot is the finger's tip, on the shape
  };
  for (const TCase c : {TCase{"crs_Hand.cur", true}, TCase{"crs_Dreh.cur", false}, TCase{"crs_ZoomIn.cur", false},
                        TCase{"crs_ZoomOut.cur", false}, TCase{"crs_NotImpl.cur", true}}) {
    SCOPED_TRACE(c.Name);
    auto bytes = platform::Resources().Find(platform::TResourceKind::Cursor, c.Name);
    ASSERT_TRUE(bytes);
    platform::THostCursorImage img;
    std::string error;
    ASSERT_TRUE(platform::DecodeCursorFile(*bytes, img, error)) << error;
    EXPECT_EQ(img.width, 32);
    EXPECT_EQ(img.height, 32);
    // The top byte of an argb value is its alpha; above 128 counts as opaque. The range checks
    // come first, so a position outside the 32 by 32 image is answered with false and not read.
    auto opaque = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 32 && y < 32 && (img.argb[static_cast<size_t>(y) * 32 + static_cast<size_t>(x)] >> 24) > 128;
    };
    // The box starts inside out, so a cursor without one opaque pixel keeps left at 32 and right
    // at -1 and fails the hot spot checks. near counts the opaque pixels in the 3 by 3 square
    // around the hot spot.
    int left = 32, top = 32, right = -1, bottom = -1, near = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (opaque(x, y)) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
          near += std::abs(x - img.hotX) <= 1 && std::abs(y - img.hotY) <= 1;
        }
    // The hot spot must lie within the box around the opaque pixels, edges included.
    EXPECT_GE(img.hotX, left);
    EXPECT_LE(img.hotX, right);
    EXPECT_GE(img.hotY, top);
    EXPECT_LE(img.hotY, bottom);
    if (c.Pointing) {
      EXPECT_GT(near, 0);
      EXPECT_LE(img.hotY, top + 1);  // the tip is the top of the hand
    }
    // The bottom-left corner must be see-through, which a cursor whose mask was lost and came out
    // as a full square would fail.
    EXPECT_FALSE(opaque(0, 31));
  }
}

// The form that includes every picture of resources/pictures.
class TPictureProbe : public platform::TComponent {
 public:
  explicit TPictureProbe(platform::TComponent* owner) : TComponent(owner) {}
  platform::TPicture picture;
  platform::TBitmap bitmap;
  platform::TJPEGImage jpeg;
  // Constructed with the probe as its owner; the fixture reaches its bitmap list through the
  // "Bitmaps" property.
  simdevice::TSimDisplayTables tables{this, nullptr};
  // Passes the filer on to the tables, so that what they define for themselves is read from the
  // probe's own entry in the form.
  void DefineProperties(platform::TFiler& filer) override {
    TComponent::DefineProperties(filer);
    tables.DefineProperties(filer);
  }
};

// The root class of the form. It adds nothing to TComponent, but the form is found and read under
// this name.
class TPictureCheck : public platform::TComponent {
 public:
  explicit TPictureCheck(platform::TComponent* owner) : TComponent(owner) {}
};

class FormPictures : public ::testing::Test {
 protected:
  // Runs once before the tests of this fixture. The classes have to be registered before SetUp
  // reads a form that names them.
  static void SetUpTestSuite() {
    platform::RegisterGfxClasses();
    simdevice::RegisterDisplayTableClasses();
    // Each Object entry ties a property name in the form to a member of the probe, so a nested
    // property is read straight into that member.
    platform::RegisterClass<TPictureProbe, platform::TComponent>("TPictureProbe")
        .Object("Picture", [](TPictureProbe& p) -> platform::TPicture& { return p.picture; })
        .Object("Bitmap", [](TPictureProbe& p) -> platform::TBitmap& { return p.bitmap; })
        .Object("Jpeg", [](TPictureProbe& p) -> platform::TJPEGImage& { return p.jpeg; })
        .Object("Bitmaps", [](TPictureProbe& p) -> simdevice::TSimBitmaps& { return p.tables.Bitmaps(); });
    platform::RegisterClass<TPictureCheck, platform::TComponent>("TPictureCheck");
    RegisterPictureCheckForms();
  }
  // Each test gets a root of its own, read afresh from the form, so nothing a test does to a
  // picture reaches the next one.
  void SetUp() override {
    root_ = platform::CreateUnowned<TPictureCheck>();
    auto text = platform::FindFormResource("TPictureCheck");
    ASSERT_TRUE(text);
    platform::ReadComponentText(*root_, std::string(*text), "TPictureCheck");
  }
  // Throws when there is no component of that name or it is not a probe, as dynamic_cast gives
  // null in both cases.
  TPictureProbe& Probe(const char* name) {
    auto* p = dynamic_cast<TPictureProbe*>(root_->FindComponent(name));
    if (!p) throw std::runtime_error(std::string("no probe ") + name);
    return *p;
  }
  // Checks which graphic class the picture was read as, then hands out its pixels as a bitmap, so
  // that JPEG and BMP pictures can be examined in the same way. The reference points into the
  // probe and is valid as long as root_ is.
  const TBitmap& PictureOf(const char* name, const char* graphicClass) {
    const platform::TPicture& pic = Probe(name).picture;
    EXPECT_TRUE(pic.Graphic()) << name;
    if (pic.Graphic()) {
      EXPECT_STREQ(pic.Graphic()->GraphicClassName(), graphicClass) << name;
    }
    return *pic.Graphic()->AsBitmap();
  }
  platform::TOwned<TPictureCheck> root_;
};

TEST_F(FormPictures, WindowAndFrontPicturesHaveTheirSizesAndClasses) {
  struct TCase {
    const char* Name;
    const char* Class;
    int W, H;
  };
  // The class is checked with the size because the form's data decides which graphic is made: a
  // JPEG stored as a bitmap would have the right size and still fail.
  for (const TCase c : {TCase{"Front", "TJPEGImage", 982, 557}, TCase{"Banner", "TJPEGImage", 886, 41},
                        TCase{"PatientUp", "TBitmap", 164, 20}, TCase{"PatientHover", "TBitmap", 164, 20},
                        TCase{"CloseUp", "TJPEGImage", 20, 20}, TCase{"CloseHover", "TJPEGImage", 20, 20}}) {
    SCOPED_TRACE(c.Name);
    const TBitmap& b = PictureOf(c.Name, c.Class);
    EXPECT_EQ(b.Width(), c.W);
    EXPECT_EQ(b.Height(), c.H);
  }
  // The patient button's up and hover pictures differ; so do the close button's.
  EXPECT_FALSE(std::equal(PictureOf("PatientUp", "TBitmap").PixelData().begin(), PictureOf("PatientUp", "TBitmap").PixelData().end(),
                          PictureOf("PatientHover", "TBitmap").PixelData().begin()));
}

TEST_F(FormPictures, FrontLeavesTheScreenDarkAndTheHousingLightGrey) {
  // Positions in the comments below are the frame's, so the picture's own offset of (22, 6) is
  // taken off. The screen is 512 by 384; adding half of that, 256 and 192, gives its centre, pixel
  // (414, 267) of the picture.
  const TBitmap& b = PictureOf("Front", "TJPEGImage");
  // The screen (180, 81)-(692, 465) of the frame; the picture sits at (22, 6).
  EXPECT_LT(G(At(b, 180 - 22 + 256, 81 - 6 + 192)), 30);
  // The housing between the left keys and the screen.
  const TPixel housing = At(b, 130, 60);
  // JPEG is lossy, so the colour is checked within a band: red 192 to 220, blue 186 to 214.
  EXPECT_NEAR(R(housing), 206, 14);
  EXPECT_NEAR(B(housing), 200, 14);
}

TEST_F(FormPictures, PowerSwitchFramesAreJpegsWithTheRockerInTheHotSpot) {
  // Keeps frame 1, the off state, beyond the loop for the comparison with frame 2.
  TBitmap first;
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const platform::TJPEGImage& j = Probe(("Power" + std::to_string(i)).c_str()).jpeg;
    ASSERT_EQ(j.Width(), 138);
    ASSERT_EQ(j.Height(), 86);
    // The rocker is dark inside the hot spot (22, 25)-(50, 54).
    const TBitmap& b = *j.AsBitmap();
    EXPECT_LT(G(At(b, 26, 40)), 120);
    if (i == 1) first = b;
  }
  // Off and on differ inside the hot spot.
  const TBitmap& on = *Probe("Power2").jpeg.AsBitmap();
  int differ = 0;
  // The upper bounds are exclusive: 28 columns by 29 rows, 812 pixels. A pixel counts when its
  // green differs by more than 30, so small JPEG errors do not make two equal frames look
  // different.
  for (int y = 25; y < 54; ++y)
    for (int x = 22; x < 50; ++x) differ += std::abs(G(At(first, x, y)) - G(At(on, x, y))) > 30;
  EXPECT_GT(differ, 40);
}

TEST_F(FormPictures, HardKeyFacesHaveTheirKeySizesTransparentCornersAndAFreeLedCorner) {
  // Led marks the keys that carry a lamp; just for these the top-left corner is checked for dark
  // pixels.
  struct TKey {
    const char* Name;
    int W, H;
    bool Led;
  };
  const TKey keys[] = {
      {"NEBULIZER", 34, 32, true},    {"O2", 34, 32, false},         {"INSPHOLD", 33, 32, true},
      {"EXPHOLD", 34, 32, true},      {"NIGHT", 34, 33, false},      {"PRINT", 34, 32, false},
      {"SETTINGS", 53, 31, true},     {"LIMITS", 53, 31, true},      {"VALUES", 53, 31, true},
      {"MANOEUVRES", 53, 31, true},   {"CALIBRATION", 53, 31, true}, {"CONFIGURATION", 53, 31, true},
      {"INFO", 34, 32, true},         {"FREEZE", 33, 32, true},      {"STDPAGE", 33, 32, false},
      {"SILENCE", 34, 33, true},      {"RESETCHECK", 34, 33, false}, {"STANDBY", 34, 33, true},
  };
  for (const TKey& k : keys) {
    SCOPED_TRACE(k.Name);
    // The probes are named after the keys with a prefix, for example HARDKEY_O2.
    const TBitmap& b = Probe(("HARDKEY_" + std::string(k.Name)).c_str()).bitmap;
    ASSERT_EQ(b.Width(), k.W);
    ASSERT_EQ(b.Height(), k.H);
    // All four corners must be the exact key colour, since a corner that was blended would remain
    // visible.
    for (auto [x, y] : {std::pair{0, 0}, {k.W - 1, 0}, {0, k.H - 1}, {k.W - 1, k.H - 1}}) EXPECT_EQ(At(b, x, y), kKey);
    int ink = 0, fringe = 0;
    for (int y = 0; y < k.H; ++y)
      for (int x = 0; x < k.W; ++x) {
        const TPixel p = At(b, x, y);
        fringe += Pinkish(p);
        // Ink means dark: green below 70. The key colour has green 128 and so is never taken for
        // ink, however much of the picture it fills.
        if (G(p) < 70) ++ink;
        // Nothing near-black in the LED's rectangle (2, 2)-(8, 8): it stays free for the LED.
        if (k.Led && x >= 2 && x < 8 && y >= 2 && y < 8) {
          EXPECT_GT(G(p), 80) << x << "," << y;
        }
      }
    EXPECT_EQ(fringe, 0);
    EXPECT_GT(ink, 25);  // a pictogram or label is there
  }
}

TEST_F(FormPictures, ScreenBitmapListHasTheTablesImagesInOrderWithTheirDepthsAndKeyColour) {
  // One row for each entry of the list, in list order. The order matters because images are
  // fetched by index.
  struct TEntry {
    int W, H;
    bool Transparent;
  };
  const TEntry table[35] = {
      {12, 11, false}, {122, 44, false}, {24, 24, false}, {24, 24, false}, {24, 24, false}, {24, 24, false},
      {24, 24, false}, {128, 40, false}, {16, 24, false}, {22, 11, false}, {11, 11, false}, {11, 14, false},
      {16, 24, false}, {16, 24, false}, {13, 24, true},  {16, 22, false}, {11, 14, false}, {16, 22, false},
      {16, 22, false}, {12, 18, true},  {12, 18, true},  {12, 18, true},  {14, 14, true},  {14, 14, true},
      {14, 14, true},  {14, 14, true},  {12, 11, true},  {18, 18, true},  {10, 10, true},  {10, 10, true},
      {14, 10, true},  {16, 24, false}, {16, 24, false}, {16, 24, false}, {35, 36, false},
  };
  simdevice::TSimDisplayTables& t = Probe("Screen").tables;
  // Checked by assertion, since the loop below indexes both lists up to 34.
  ASSERT_EQ(t.ImageCount(), 35);
  ASSERT_EQ(t.Bitmaps().Count(), 35);
  // The stored form written back holds the files as read: their depths are 1, 4 or 8 bits.
  platform::TMemoryStream stream;
  // The depths have to come from the written form, because a decoded TBitmap is read here as
  // full-colour pixels whatever its file had.
  t.WriteBitmapList(stream);
  const std::vector<uint8_t> bytes(stream.Bytes().begin(), stream.Bytes().end());
  // The first entry begins after four leading bytes. Each entry is a four-byte size followed by
  // that many bytes of BMP file.
  size_t at = 4;
  for (int k = 0; k < 35; ++k) {
    SCOPED_TRACE(k);
    // The size is little-endian: bytes 36 04 00 00 make 0x436, or 1078. The top byte is widened to
    // unsigned before its shift, because a set high bit would not fit a signed int.
    const uint32_t size = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    // Past the four size bytes, then offset 28 into the BMP file, where its bits per pixel stand.
    const int bits = bytes[at + 4 + 28];
    EXPECT_TRUE(bits == 1 || bits == 4 || bits == 8) << bits;
    at += 4 + size;
    const TBitmap& b = t.GetImage(k);
    EXPECT_EQ(b.Width(), table[k].W);
    EXPECT_EQ(b.Height(), table[k].H);
    EXPECT_EQ(t.Bitmaps().Items(k).Transparent(), table[k].Transparent);
    // Two separate counts: key is for pixels of the exact key colour, fringe for those that merely
    // lean towards it.
    int key = 0, fringe = 0;
    for (TPixel p : b.PixelData()) {
      key += (p & 0xFFFFFF) == kKey;
      fringe += Pinkish(p & 0xFFFFFF);
    }
    // Transparent entries show their background through the key colour and never blend it;
    // opaque ones do not use it.
    if (table[k].Transparent) {
      // At least one key pixel must exist, as otherwise an entry marked transparent would have
      // nothing to show its background through.
      EXPECT_GT(key, 0);
      EXPECT_EQ(b.TransparentColor(), platform::clTransparentKey);
    } else {
      EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(fringe, 0);
  }
  // The walk must end exactly at the last byte: a size that was off or data left over after entry
  // 34 would show here.
  EXPECT_EQ(at, bytes.size());
}

}  // namespace
