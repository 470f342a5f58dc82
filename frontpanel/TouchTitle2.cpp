/*
 * Paints the start pages' header as text only, one line above a pair.
 */
#include "frontpanel/TouchTitle2.h"

#include "frontpanel/TitleLines.h"
#include "simdevice/RichText.h"

namespace frontpanel {

using platform::Bounds;
using namespace simdevice;

void TTouchTitle2::Paint() {
  TSimControl::Paint();
  platform::TCanvas& canvas = Canvas();
  DrawStringsLine(*this, canvas, 0, 13, Bounds(128, 26, 256, 40), rtfCenter | rtfVCenter | rtfSingleLine);
  // The pair shares y 94 to 130, this line at the top and the next at the bottom.
  DrawStringsLine(*this, canvas, 1, 4, Bounds(128, 94, 256, 36), rtfCenter | rtfSingleLine);
  DrawStringsLine(*this, canvas, 2, 4, Bounds(128, 94, 256, 36), rtfCenter | rtfBottom | rtfSingleLine);
}

}  // namespace frontpanel
