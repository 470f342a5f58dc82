// The four-picture image button read from a form description: which picture each state
// shows, the fall-backs for missing pictures, the latch, and the mouse events.

#include "platform/gfx/Bitmap.h"
#include "simdevice/SimImageButton.h"
#include "tests/simdevice/KitFixture.h"

namespace kittest {
namespace {

// "Picture.Data": the class name as a short string, then the bitmap's stored form.
std::string PictureData(TColor colour) {
  TBitmap bmp(20, 20);
  bmp.Canvas().Brush.Color = colour;
  bmp.Canvas().FillRect(Rect(0, 0, 20, 20));
  std::vector<uint8_t> bytes{7};
  for (char c : std::string("TBitmap")) bytes.push_back(static_cast<uint8_t>(c));
  for (uint8_t b : bmp.WriteData()) bytes.push_back(b);
  std::string hex = "{";
  for (uint8_t b : bytes) hex += Hex(b);
  return hex + "}";
}

constexpr TColor kUp = clBlue, kHover = clLime, kDown = clRed, kDisabled = clGray;

std::string Button(const char* name, int x, bool latch, std::initializer_list<std::pair<const char*, TColor>> pictures) {
  std::string s = std::string("  object ") + name + ": TSimImageButton\n    Left = " + std::to_string(x) +
                  "\n    Top = 10\n    Width = 20\n    Height = 20\n";
  if (latch) s += "    Latch = True\n";
  for (auto [kind, colour] : pictures) s += std::string("    Picture_") + kind + ".Data = " + PictureData(colour) + "\n";
  return s + "    OnMouseOver = Over\n    OnMouseOut = Out\n    OnClick = Clicked\n  end\n";
}

struct ImageButtons : KitTest {
  void SetUp() override {
    KitTest::SetUp();
    const std::initializer_list<std::pair<const char*, TColor>> all = {
        {"Up", kUp}, {"Hover", kHover}, {"Down", kDown}, {"Disabled", kDisabled}};
    Read(FormHead(200, 60) + Button("Latched", 10, true, all) + Button("Plain", 40, false, all) + Button("OnlyUp", 70, true, {{"Up", kUp}}) +
         Button("UpHover", 100, true, {{"Up", kUp}, {"Hover", kHover}}) + "end\n");
  }
  TSimImageButton& B(const char* name) { return Get<TSimImageButton>(name); }
  // The colour the button shows after a turn.
  TColor Shown(const char* name) {
    h.Turn();
    const TPoint c = testsupport::THarness::CentreOf(B(name));
    return h.Pixel(c.X, c.Y);
  }
  void Over(const char* name) {
    const TPoint c = testsupport::THarness::CentreOf(B(name));
    h.MoveTo(c.X, c.Y);
  }
  void Away() { h.MoveTo(190, 50); }
};

TEST_F(ImageButtons, ALatchedButtonGoesUpHoverDownAndBackUp) {
  EXPECT_EQ(Shown("Latched"), kUp);
  Over("Latched");
  EXPECT_EQ(Shown("Latched"), kHover);
  EXPECT_EQ(L(), (Log{"over Latched"}));
  h.ClickControl(B("Latched"));
  EXPECT_EQ(Shown("Latched"), kDown);
  EXPECT_TRUE(B("Latched").Down());
  Away();  // a down button stays down
  EXPECT_EQ(Shown("Latched"), kDown);
  Over("Latched");
  h.ClickControl(B("Latched"));
  EXPECT_EQ(Shown("Latched"), kUp);  // up, not hover, though the mouse is over it
  EXPECT_EQ(L(), (Log{"over Latched", "click Latched", "click Latched"}));
  Away();
  Over("Latched");
  Away();
  EXPECT_EQ(L().back(), "out Latched");
}

TEST_F(ImageButtons, AnUnlatchedClickReturnsToUp) {
  Over("Plain");
  EXPECT_EQ(Shown("Plain"), kHover);
  h.ClickControl(B("Plain"));
  EXPECT_EQ(Shown("Plain"), kUp);
  EXPECT_FALSE(B("Plain").Down());
  EXPECT_EQ(B("Plain").State(), TSimImageButton::bsUp);
}

TEST_F(ImageButtons, ADisabledButtonShowsItsDisabledPictureElseItsState) {
  B("Latched").SetEnabled(false);
  EXPECT_EQ(Shown("Latched"), kDisabled);
  Over("Latched");
  h.ClickControl(B("Latched"));
  EXPECT_EQ(Shown("Latched"), kDisabled);
  EXPECT_TRUE(L().empty());
  B("Latched").SetEnabled(true);
  EXPECT_EQ(Shown("Latched"), kUp);
  B("UpHover").SetDown(true);
  B("UpHover").SetEnabled(false);  // no disabled picture: the state's
  EXPECT_EQ(Shown("UpHover"), kHover);
}

TEST_F(ImageButtons, MissingPicturesFallBack) {
  // Only an up picture: it shows in every state.
  Over("OnlyUp");
  EXPECT_EQ(B("OnlyUp").State(), TSimImageButton::bsHover);
  EXPECT_EQ(Shown("OnlyUp"), kUp);
  h.ClickControl(B("OnlyUp"));
  EXPECT_TRUE(B("OnlyUp").Down());
  EXPECT_EQ(Shown("OnlyUp"), kUp);
  // Up and hover, latched: down shows the hover picture, the next click up.
  Over("UpHover");
  h.ClickControl(B("UpHover"));
  EXPECT_TRUE(B("UpHover").Down());
  EXPECT_EQ(B("UpHover").PictureIndex(), TSimImageButton::ipHover);
  EXPECT_EQ(Shown("UpHover"), kHover);
  h.ClickControl(B("UpHover"));
  EXPECT_EQ(Shown("UpHover"), kUp);
}

TEST_F(ImageButtons, DownCanBeSetAndPicturesCopied) {
  TSimImageButton& b = B("Plain");
  b.SetDown(true);
  EXPECT_EQ(Shown("Plain"), kDown);
  b.SetDown(false);
  EXPECT_EQ(Shown("Plain"), kUp);
  TPicture yellow;
  TBitmap& bmp = yellow.Bitmap();
  bmp.SetSize(20, 20);
  bmp.Canvas().Brush.Color = clYellow;
  bmp.Canvas().FillRect(Rect(0, 0, 20, 20));
  b.SetPicture(TSimImageButton::ipUp, yellow);
  EXPECT_EQ(Shown("Plain"), clYellow);
  EXPECT_EQ(B("OnlyUp").Picture(TSimImageButton::ipHover).Empty(), true);
}

}  // namespace
}  // namespace kittest
