/*
 * Gives a new frame its container style, colour and default size, then reads its root description
 * once construction is complete.
 */
#include "platform/ui/Frame.h"

#include "platform/ui/RootReader.h"

namespace platform {

TCustomFrame::TCustomFrame(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

void TCustomFrame::AfterConstruction() {
  TCustomControl::AfterConstruction();
  ReadRootDescription(*this);
}

}  // namespace platform
