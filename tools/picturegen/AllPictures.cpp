/*
 * Draws the front once and hands the same bitmap to MakeFront and MakeKnob before adding the
 * remaining pictures.
 */
#include "tools/picturegen/Pictures.h"

namespace picturegen {

TPictureSet MakeAllPictures() {
  TPictureSet set;
  const platform::TBitmap front = DrawFront();
  MakeFront(set, front);
  MakeKnob(set, front);
  MakeHardKeys(set);
  MakePowerSwitch(set);
  MakeWindowPictures(set);
  MakeSpinArrows(set);
  MakeCursors(set);
  MakeScreenBitmaps(set);
  return set;
}

}  // namespace picturegen
