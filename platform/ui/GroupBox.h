#pragma once
// A framed container with its caption in the top edge of the frame.

#include "platform/ui/CustomControl.h"

namespace platform {

class TCustomGroupBox : public TCustomControl {
 public:
  explicit TCustomGroupBox(TComponent* owner);

 protected:
  void Paint() override;
  void TextChanged() override { Invalidate(); }
};

class TGroupBox : public TCustomGroupBox {
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

}  // namespace platform
