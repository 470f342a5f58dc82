// The spin buttons' arrow glyphs: a black triangle of rows 1, 3, 5 and 7 pixels inside a
// one-pixel olive border; everything but the triangle is olive, the colour the speed button
// leaves out (the bottom-left pixel's). 16 colours (4 bits per pixel).

#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace picturegen {

namespace {

TBitmap Arrow(bool up) {
  TBitmap bmp(9, 6);
  for (TPixel& p : bmp.PixelData()) p = look::Olive;
  for (int row = 0; row < 4; ++row) {
    const int half = up ? row : 3 - row;  // widths 1, 3, 5, 7 from the tip
    for (int x = 4 - half; x <= 4 + half; ++x) bmp.ScanLine(1 + row)[x] = 0x000000;
  }
  return bmp;
}

}  // namespace

void MakeSpinArrows(TPictureSet& set) {
  set.Add("SpinUp_.bmp", TFileFormat::Bmp, Arrow(true)).Depth = TBmpDepth::Bits4;
  set.Add("SpinDown_.bmp", TFileFormat::Bmp, Arrow(false)).Depth = TBmpDepth::Bits4;
}

}  // namespace picturegen
