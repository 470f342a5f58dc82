#pragma once
// The makers of the device's pictures, one per group; each adds its files to the set.

#include "platform/gfx/Bitmap.h"
#include "tools/picturegen/PictureSet.h"

namespace picturegen {

// The front background as drawn (before JPEG coding); the knob blends its edge against it.
platform::TBitmap DrawFront();

void MakeFront(TPictureSet& set, const platform::TBitmap& front);
void MakeKnob(TPictureSet& set, const platform::TBitmap& front);
void MakeHardKeys(TPictureSet& set);
void MakePowerSwitch(TPictureSet& set);
void MakeWindowPictures(TPictureSet& set);
void MakeSpinArrows(TPictureSet& set);
void MakeCursors(TPictureSet& set);
void MakeScreenBitmaps(TPictureSet& set);

// Every picture of the device.
TPictureSet MakeAllPictures();

// PNG previews of every picture (enlarged where small) and a composition of the whole front
// with keys, knob, lamps and the power switch in place, into dir.
void WritePreviews(const TPictureSet& set, const std::string& dir);

}  // namespace picturegen
