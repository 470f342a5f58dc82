/*
 * Paints a label by laying its marked-up text over the inherited background, with a clear brush so
 * that background stays visible.
 */
#include "simdevice/CustomSimLabel.h"

#include "platform/gfx/Canvas.h"
#include "simdevice/RichText.h"

namespace simdevice {

void TCustomSimLabel::Paint() {
  TSimControl::Paint();
  platform::TCanvas& canvas = Canvas();
  canvas.Font.Assign(Font());
  canvas.Brush.Style = platform::TBrushStyle::bsClear;
  DrawRichText(canvas, TextView(), ClientRect(), static_cast<uint32_t>(TextFlags()));
}

}  // namespace simdevice
